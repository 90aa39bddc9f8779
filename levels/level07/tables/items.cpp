// strInventoryObject: name and taken flag by picture number, and the view that hands the item out.
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

// Picture 39 has a name, but nothing hands it out.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"diamond", "obj1_taken", "zoom2"},
    {"book", "obj2_taken", "zoom38"},
    {"symbol", "obj3_taken", "zoom3"},
    {"cluepaper", "obj4_taken", "zoom5"},
    {"diamond", "obj5_taken", "zoom9"},
    {"diamond", "obj6_taken", "zoom10"},
    {"sword", "obj7_taken", "zoom12"},
    {"wheel", "obj8_taken", "zoom13"},
    {"screw driver", "obj9_taken", "zoom15"},
    {"wheel", "obj10_taken", "zoom16"},
    {"statue", "obj11_taken", "zoom17"},
    {"key", "obj12_taken", "zoom20"},
    {"symbol", "obj13_taken", "zoom7"},
    {"statue", "obj14_taken", "zoom21"},
    {"statue", "obj15_taken", "zoom22"},
    {"ball", "obj16_taken", "zoom23"},
    {"ball", "obj17_taken", "zoom24"},
    {"statue", "obj18_taken", "zoom27"},
    {"hook", "obj19_taken", "zoom29"},
    {"sword", "obj20_taken", "zoom31"},
    {"key", "obj21_taken", "zoom32"},
    {"coin", "obj22_taken", "zoom35"},
    {"coin", "obj23_taken", "zoom36"},
    {"statue", "obj24_taken", "zoom37"},
    {"coin", "obj25_taken", "iner7"},
    {"cluepaper", "obj26_taken", "zoom39"},
    {"coin", "obj27_taken", "zoom39"},
    {"coin", "obj28_taken", "zoom41"},
    {"hook", "obj29_taken", "zoom42"},
    {"symbol", "obj30_taken", "zoom45"},
    {"key", "obj31_taken", "zoom46"},
    {"rope", "obj32_taken", "zoom47"},
    {"knife", "obj33_taken", "zoom48"},
    {"rope", "obj34_taken", "iner5"},
    {"rope", "obj35_taken", "iner5"},
    {"rope", "obj36_taken", "iner5"},
    {"rope", "obj37_taken", "iner6"},
    {"rope with hook", "obj38_taken", "iner8"},
    {"rope with hook", nullptr, nullptr},
};

}  // namespace

// An entry's position is its picture number, so a row put in or taken out midway would shift the
// items after it, while the drop rules, rewards and consumption rules go on using the old numbers.
// Names can't serve as keys: "diamond" stands at 1, 5 and 6, the three that zoom12's socket takes.
// Nor can views, as iner5 hands out 34, 35 and 36. Taken flags follow the number, 5 with
// "obj5_taken", and must match the keys progressFlags builds for 1 to 38. Entries 0 and 39 have a
// null flag and view.
std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level07
