// strInventoryObject: name and taken flag by picture number, and the view that hands the item out.
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {

namespace {

// Item 31's trailing blank and item 45's small letter are the names as the bar shows them.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"Coin", "starcoin1", "zoom3"},
    {"Coin", "starcoin2", "zoom5"},
    {"Coin", "starcoin3", "zoom6"},
    {"Key", "kingkey", "zoom7"},
    {"Clue paper", "dustpaper", "zoom9"},
    {"Symbol", "purplecoin", "zoom10"},
    {"Key", "claverkey", "zoom11"},
    {"Symbol", "goldcoin", "zoom12"},
    {"Rod plate", "wayclue", "zoom14"},
    {"Symbol", "greencoin", "zoom16"},
    {"Symbol", "redcoin", "zoom18"},
    {"Access card", "accesscard1", "zoom19"},
    {"Token", "token", "zoom20"},
    {"Floppy disk", "tape", "zoom23"},
    {"Lock", "locksymbol", "zoom24"},
    {"Diamond", "reddiamond", "zoom25"},
    {"Symbol", "coinsymbol", "zoom26"},
    {"Mobile", "remotesymbol", "zoom27"},
    {"Atm card", "atmcard1", "zoom29"},
    {"Wood box", "yellowbox", "zoom28"},
    {"Map", "map", "zoom31"},
    {"Saving box", "pinkpig", "zoom31"},
    {"File", "file", "zoom32"},
    {"Saving box", "purplepig", "zoom33"},
    {"Hammer", "hammer", "zoom34"},
    {"Saving box", "greenpig", "zoom35"},
    {"Saving box", "brownpig", "zoom37"},
    {"Key", "blackkey", "zoom39"},
    {"Screw driver", "screwdriver", "zoom43"},
    {"Book", "redbook", "zoom44"},
    {"Atm card ", "atmcard2", "zoom45"},
    {"Key", "greenkey", "zoom47"},
    {"Cash", "moneyclue", "zoom48"},
    {"Access card", "accesscard2", "zoom49"},
    {"Pen drive", "pendrive", "zoom49"},
    {"Key", "blackkey1", "zoom52"},
    {"Cash", "money", "zoom53"},
    {"Latent powder", "powder", "zoom54"},
    {"Glass plate", "glasssheet", "zoom55"},
    {"Brush", "brush", "zoom55"},
    {"Magnifier", "magnifier", "zoom59"},
    {"Hand print", "handprint", "zoom56"},
    {"Cello tape", "salotape", "zoom58"},
    {"Finger print", "thumbprint", "zoom60"},  // its own click, not a pick-up register
    {"clue paper", "lockclue", "iner4"},       // inside the wood box's close-up
};

}  // namespace

std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level02
