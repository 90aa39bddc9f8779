// strInventoryObject: name and taken flag by picture number, and the view that hands the item out.
#include "levels/level10/tables/level_tables.h"

namespace wm::levels::level10 {

namespace {

// Items 26 and 27 end in a blank: the names as the bar shows them ("Screw driver " is not item 4).
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"Coin", "greencoin", "zoom1"},
    {"Chisel", "chipsel", "zoom2"},
    {"Coin", "redcoin", "zoom4"},
    {"Screw driver", "screwdrivermin", "zoom5"},
    {"Wood box", "greybox", "zoom6"},
    {"Remote", "remote1", "zoom9"},
    {"Battery", "batteries", "zoom10"},
    {"Book", "redbook", "zoom12"},
    {"Key", "greykey", "zoom13"},
    {"Cello tape", "tape", "zoom14"},
    {"Battery", "battery", "zoom14"},
    {"Remote", "remote2", "zoom16"},
    {"Cd", "cd", "zoom19"},
    {"Cutter", "cutter", "zoom21"},
    {"Wire", "wire", "zoom22"},
    {"Symbol", "bluediamond", "zoom30"},
    {"Clue paper", "cluepaper1", "zoom32"},
    {"Symbol", "greendiamond", "zoom33"},
    {"Symbol", "pinkdiamond", "zoom34"},
    {"Stick", "walkstick", "zoom35"},
    {"Clue paper", "cluepaper2", "zoom36"},
    {"Symbol", "orangediamond", "zoom37"},
    {"Key", "claverkey", "zoom38"},
    {"Mobile", "mobile", "zoom41"},
    {"Lever", "lever", "zoom42"},
    {"Rod plate ", "numplate", "zoom45"},
    {"Screw driver ", "screwdriverplus", "zoom46"},
    {"Button", "firesymbol", "zoom47"},
    {"Handle", "handle", "zoom49"},
    {"Clue paper", "cluepaper3", "zoom50"},
    {"Spanner", "spanner", "zoom51"},
    {"Symbol", "trianglesymbol", "zoom52"},
    {"Rope", "rope", "zoom52"},
    {"Knife", "knife", "zoom55"},
    {"Hook", "hook", "zoom56"},
    {"Coin", "yellowcoin", "iner1"},
    {"Remote", "fullremote", "iner2"},
    {"Clue paper", "mobilecluepaper", "iner6"},
    {"Wire", "copperwire", "iner10"},
    {"Hook with rope", "ropewithhook", "iner11"},
};

}  // namespace

std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level10
