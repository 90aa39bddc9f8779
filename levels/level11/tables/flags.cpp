// Every progress flag of level 11, in the class's order. Each is a member of GameMc11 and a key of
// "QZ_pref11.conf" under its own name; a new game clears them all and Continue restores them all.
#include "levels/level11/tables/level_tables.h"

#include <iterator>

namespace wm::levels::level11 {

namespace {

constexpr const char* kFlags[] = {
    // Taken flags, by picture number (44 has none).
    "card_taken1", "card_taken2", "card_taken3", "card_taken4", "plier_taken1", "tire_taken1",
    "tire_taken2", "rope_taken1", "chain_taken1", "hook_taken1", "tire_taken3", "tire_taken4",
    "plier_taken2", "carjack_taken1", "box_taken1", "carjackhandle_taken1", "obj17_taken", "obj18_taken",
    "obj19_taken", "obj20_taken", "obj21_taken", "obj22_taken", "obj23_taken", "obj24_taken",
    "obj25_taken", "obj26_taken", "obj27_taken", "obj28_taken", "obj_taken1", "obj_taken2",
    "obj_taken3", "obj_taken4", "obj33_taken", "obj34_taken", "obj35_taken", "obj36_taken",
    "obj37_taken", "obj38_taken", "obj39_taken", "obj40_taken", "obj41_taken", "obj42_taken",
    "obj43_taken", "obj45_taken", "obj46_taken", "obj47_taken", "obj48_taken", "obj49_taken",
    "obj50_taken", "obj51_taken", "obj52_taken", "obj53_taken", "obj54_taken", "obj55_taken",
    "obj56_taken", "obj57_taken", "obj58_taken", "obj59_taken", "obj60_taken", "obj61_taken",
    "obj62_taken", "obj63_taken", "obj64_taken", "obj65_taken", "obj66_taken", "obj67_taken",
    "obj68_taken",

    // Hit flags; i544_hit is the second use of picture 54.
    "plier_hit1", "plier_hit2", "plier_hit3", "hook_hit1", "hook_hit2", "rope_hit1",
    "carjack_hit1", "tube1_hit", "glass_hit", "tire_hit1", "tire_hit2", "tire_hit3",
    "tire_hit4", "sym_hit1", "sym_hit2", "sym_hit3", "sym_hit4", "circle_hit1",
    "circle_hit2", "i9_hit", "i16_hit", "i19_hit", "i21_hit", "i22_hit",
    "i24_hit", "i25_hit", "i27_hit", "i28_hit", "i33_hit", "i34_hit",
    "i35_hit", "i36_hit", "i37_hit", "i38_hit", "i39_hit", "i40_hit",
    "i43_hit", "i46_hit", "i47_hit", "i49_hit", "i50_hit", "i52_hit",
    "i54_hit", "i55_hit", "i56_hit", "i58_hit", "i59_hit", "i64_hit",
    "i66_hit", "i544_hit",

    // Socket results.
    "tire_solved", "puzzlesolved18", "puzzlesolved22",

    // Click-to-open flags.
    "open_play1", "open_play2", "open_play3", "open_play4", "open_play5", "open_play6",

    // Dial-lock solved flags.
    "num1_Corrected", "num2_Corrected", "puzzlesolved2", "puzzlesolved4", "puzzlesolved5",
    "puzzlesolved7", "puzzlesolved10", "puzzlesolved12", "puzzlesolved13",

    // Gates of zoom74 and zoom76, set in zoom77.
    "s1", "s2",

    // Other solved, clue and step flags. The hex board's is spelled with "_2": there is no
    // puzzlesolved42.
    "puzzlesolved1", "puzzlesolved3", "puzzlesolved6", "puzzlesolved8", "puzzlesolved9", "puzzlesolved11",
    "puzzlesolved14", "puzzlesolved15", "puzzlesolved16", "puzzlesolved17", "puzzlesolved19", "puzzlesolved20",
    "puzzlesolved21", "puzzlesolved23", "puzzlesolved24", "puzzlesolved25", "puzzlesolved26", "puzzlesolved27",
    "puzzlesolved28", "puzzlesolved29", "puzzlesolved30", "puzzlesolved31", "puzzlesolved32", "puzzlesolved33",
    "puzzlesolved34", "puzzlesolved35", "puzzlesolved36", "puzzlesolved37", "puzzlesolved39", "puzzlesolved40",
    "puzzlesolved41", "puzzlesolved42_2", "puzzlesolved43", "puzzlesolved44", "puzzlesolved46", "puzzlesolved47",
    "puzzlesolved48",
};

static_assert(std::size(kFlags) == 174);

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level11
