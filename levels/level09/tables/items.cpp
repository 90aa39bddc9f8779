// strInventoryObject: name and taken flag by picture number, and the view that hands the item out.
#include "levels/level09/tables/level_tables.h"

namespace wm::levels::level09 {

namespace {

// The names are as the bar shows them ("latern", "sello tape"). Items 45 and 55 are never given.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"spanner", "spanner_taken", "zoom3"},
    {"wheel", "wheel1_taken", "zoom4"},
    {"wheel", "wheel2_taken", "zoom7"},
    {"wheel", "wheel3_taken", "main2"},
    {"wheel", "wheel4_taken", "main2"},
    {"spray", "spray_taken", "zoom6"},
    {"lever", "lever1_taken", "zoom6"},
    {"kerosene bottle", "oil_taken", "zoom10"},
    {"scale", "scale1_taken", "zoom12"},
    {"scale", "scale2_taken", "iner1"},
    {"bended key", "key1_taken", "zoom25"},
    {"key", "key2_taken", "zoom13"},
    {"key", "key3_taken", "zoom45"},
    {"lever", "handle_taken", "zoom14"},
    {"Symbol", "circle1_taken", "zoom15"},
    {"Symbol", "circle2_taken", "zoom16"},
    {"Symbol", "circle3_taken", "zoom29"},
    {"Symbol", "circle4_taken", "zoom30"},
    {"Symbol", "circle5_taken", "zoom39"},
    {"Symbol", "circle6_taken", "zoom40"},
    {"ladder piece", "pipe1_taken", "zoom17"},
    {"ladder piece", "pipe2_taken", "zoom18"},
    {"ladder piece", "pipe3_taken", "zoom42"},
    {"ladder piece", "pipe4_taken", "zoom43"},
    {"ladder piece", "pipe5_taken", "zoom33"},
    {"ladder piece", "pipe6_taken", "zoom33"},
    {"Bottle", "bottle_taken", "zoom19"},
    {"Blade", "wheel6_taken", "zoom20"},
    {"statue head", "mask1_taken", "zoom21"},
    {"statue head", "mask2_taken", "zoom35"},
    {"statue head", "mask3_taken", "zoom36"},
    {"statue head", "mask4_taken", "zoom47"},
    {"statue head", "mask5_taken", "zoom48"},
    {"latern", "lamp1_taken", "zoom22"},
    {"pick axe", "axe_taken", "zoom23"},
    {"lever", "lever2_taken", "zoom24"},
    {"sello tape", "tape_taken", "zoom24"},
    {"hammer", "hammer_taken", "zoom26"},
    {"bomb", "boomb_taken", "zoom27"},
    {"symbol", "symbol1_taken", "zoom31"},
    {"allen key", "key4_taken", "zoom32"},
    {"Frame", "symbol2_taken", "zoom34"},
    {"hook", "hook_taken", "zoom37"},
    {"Ladder", "leader1_taken", "zoom41"},
    {"panda", nullptr, nullptr},
    {"photo piece", "pic1_taken", "zoom46"},
    {"photo piece", "pic2_taken", "iner7"},
    {"book", "book_taken", "zoom49"},
    {"rope", "rope_taken", "zoom50"},
    {"stone", "stone_taken", "zoom51"},
    {"paper", "cluepaper_taken", "iner2"},
    {"hook rope stone", "rope2_taken", "iner5"},
    {"ladder", "leader2_taken", "iner6"},
    {"latern", "lamp2_taken", "iner4"},
    {"mine wagon", nullptr, nullptr},
    {"knife", "knife_taken", "zoom27"},
    {"cork opener", "operner_taken", "zoom3"},
    {"ladder piece", "pipe7_taken", "zoom31"},
    {"panda", "toy_taken", "zoom44"},
};

}  // namespace

// The position in the span is the picture number, and rewards, pick-ups and consumption rules all
// refer to an item by that number. Entries 45 and 55 must therefore keep their places although
// they are never given: without 45, the photo piece of "zoom46", asked for as picture 46, would
// turn into the second piece of "iner7". A reader must allow for the null flag and view of entries
// 0, 45 and 55. Names repeat, as "wheel" does for 2 to 5, so a name cannot identify an item. A new
// taken flag must also go into progressFlags(), or a new game would not clear it.
std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level09
