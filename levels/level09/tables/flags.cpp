// Every progress flag of level 9. Each is a member of GameMc9 and a key of "QZ_pref9.conf" under
// its own name; a new game clears them all and Continue restores them all.
#include "levels/level09/tables/level_tables.h"

namespace wm::levels::level09 {

namespace {

constexpr const char* kFlags[] = {
    // Taken flags, by picture number (45 and 55 are never given).
    "spanner_taken", "wheel1_taken", "wheel2_taken", "wheel3_taken", "wheel4_taken", "spray_taken",
    "lever1_taken", "oil_taken", "scale1_taken", "scale2_taken", "key1_taken", "key2_taken", "key3_taken",
    "handle_taken", "circle1_taken", "circle2_taken", "circle3_taken", "circle4_taken", "circle5_taken",
    "circle6_taken", "pipe1_taken", "pipe2_taken", "pipe3_taken", "pipe4_taken", "pipe5_taken",
    "pipe6_taken", "bottle_taken", "wheel6_taken", "mask1_taken", "mask2_taken", "mask3_taken",
    "mask4_taken", "mask5_taken", "lamp1_taken", "axe_taken", "lever2_taken", "tape_taken",
    "hammer_taken", "boomb_taken", "symbol1_taken", "key4_taken", "symbol2_taken", "hook_taken",
    "leader1_taken", "pic1_taken", "pic2_taken", "book_taken", "rope_taken", "stone_taken",
    "cluepaper_taken", "rope2_taken", "leader2_taken", "lamp2_taken", "knife_taken", "operner_taken",
    "pipe7_taken", "toy_taken",

    // Clicked flags.
    "box_clicked", "redwire_clicked", "greenwire_clicked", "yellowwire_clicked", "bluewire_clicked",
    "lever_clicked", "box1_clicked", "switch_clicked", "door1_clicked", "scale_click", "leader_click",

    // Hit flags: item N used on its target; _hit1 is a multi-use item's second use.
    "i1_hit", "i2_hit", "i3_hit", "i4_hit", "i5_hit", "i6_hit", "i7_hit", "i8_hit",
    "i10_hit", "i11_hit", "i12_hit", "i13_hit", "i14_hit", "i15_hit", "i16_hit", "i17_hit", "i18_hit",
    "i19_hit", "i20_hit", "i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit", "i26_hit",
    "i28_hit", "i29_hit", "i30_hit", "i31_hit", "i32_hit", "i33_hit",
    "i35_hit", "i36_hit", "i37_hit", "i38_hit", "i39_hit", "i40_hit", "i41_hit", "i42_hit", "i43_hit",
    "i46_hit", "i47_hit", "i49_hit", "i52_hit", "i53_hit", "i54_hit", "i56_hit", "i57_hit", "i58_hit",
    "i59_hit",
    "i10_hit1", "i35_hit1", "i38_hit1", "i41_hit1", "i54_hit1",

    // Solved flags.
    "puz1_Corrected", "puz2_Corrected", "puz9_Corrected", "puz10_Corrected", "puz8_Corrected",
    "puz5_Corrected", "puz7_Corrected", "puz6_Corrected",

    // Clue flags.
    "clue_saw1", "clue_saw2",
};

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level09
