// Every progress flag of level 7, in the class's order: a member of GameMc7 and a key of
// "QZ_pref7.conf" under its own name. A new game clears them all and Continue restores them all.
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

constexpr const char* kFlags[] = {
    "obj1_taken", "obj2_taken", "obj3_taken", "obj4_taken", "obj5_taken", "obj6_taken",
    "obj7_taken", "obj8_taken", "obj9_taken", "obj10_taken", "obj11_taken", "obj12_taken",
    "obj13_taken", "obj14_taken", "obj15_taken", "obj16_taken", "obj17_taken", "obj18_taken",
    "obj19_taken", "obj20_taken", "obj21_taken", "obj22_taken", "obj23_taken", "obj24_taken",
    "obj25_taken", "obj26_taken", "obj27_taken", "obj28_taken", "obj29_taken", "obj30_taken",
    "obj31_taken", "obj32_taken", "obj33_taken", "obj34_taken", "obj35_taken", "obj36_taken",
    "obj37_taken", "obj38_taken", "i1_hit", "i2_hit", "i3_hit", "i4_hit",
    "i5_hit", "i6_hit", "i7_hit", "i8_hit", "i9_hit", "i10_hit",
    "i11_hit", "i12_hit", "i13_hit", "i14_hit", "i15_hit", "i16_hit",
    "i17_hit", "i18_hit", "i19_hit", "i20_hit", "i21_hit", "i22_hit",
    "i23_hit", "i24_hit", "i25_hit", "i26_hit", "i27_hit", "i28_hit",
    "i29_hit", "i30_hit", "i31_hit", "puzzlesolved1", "puzzlesolved2", "puzzlesolved3",
    "puzzlesolved4", "puzzlesolved5", "puzzlesolved6", "puzzlesolved7", "puzzlesolved8", "puzzlesolved9",
    "puzzlesolved10", "puzzlesolved11", "puzzlesolved12", "puzzlesolved13", "puzzlesolved14", "puzzlesolved15",
    "puzzlesolved16", "puzzlesolved17", "puzzlesolved18", "puzzlesolved19", "puzzlesolved20", "puzzlesolved21",
    "puzzlesolved22", "puzzlesolved23", "puzzlesolved24", "puzzlesolved25", "puzzlesolved26", "puzzlesolved27",
    "puzzlesolved28", "puzzlesolved29", "puzzlesolved30", "puzzlesolved31", "puzzlesolved32", "puzzlesolved33",
    "puzzlesolved34", "puzzlesolved35", "puzzlesolved36", "puzzlesolved37", "puzzlesolved38", "puzzlesolved39",
    "puzzlesolved40", "puzzlesolved41", "puzzlesolved42", "puzzlesolved43", "puzzlesolved44", "puzzlesolved45",
    "puzzlesolved46", "puzzlesolved47", "puzzlesolved48", "puzzlesolved49", "puzzle_solved50", "puzzlesolved51",
    "puzzlesolved52", "puzzlesolved53", "puzzlesolved54", "puzzlesolved55", "puzzlesolved56",
};

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level07
