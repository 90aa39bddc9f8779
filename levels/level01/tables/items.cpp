/*
 * Describes the items the player can carry, with an item's position in the array as its number.
 * Drop rules, consumption rules, lock removals and pick-up views all use these numbers, so
 * inserting or deleting a row would shift the later ones and break those tables. For example, the
 * drop rule of "zoom5" asks for item 24, which is the key picked up in "zoom29".
 */
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// Picture n: display name, taken flag, scene of its pick-up.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"Card", "card_taken1", "zoom1"},
    {"Bone", "bone_taken1", "zoom4"},
    {"cutting plier", "cutter_taken1", "zoom8"},
    {"magazine", "book_taken1", "zoom10"},
    {"umbrella", "umbrella_taken1", "zoom12"},
    {"chinese lantern", "light_taken1", "zoom13"},
    {"dustbin", "dustbin_taken1", "zoom19"},
    {"hair pin", "needle_taken1", "zoom39"},
    {"Piece", "squre_taken1", "zoom40"},
    {"Piece", "squre_taken2", "zoom47"},
    {"Piece", "squre_taken3", "zoom53"},
    {"Piece", "squre_taken4", "zoom57"},
    {"Button", "buttn_taken1", "zoom42"},
    {"weight", "wight_taken1", "zoom49"},
    {"magnifier", "magnifier_taken1", "zoom9"},
    {"crow bar", "rod_taken1", "zoom11"},
    {"Box", "holebox_taken1", "zoom14"},
    {"Key", "key_taken1", "zoom15"},
    {"flower vase", "jug_taken1", "zoom21"},
    {"gloves", "gloves_taken1", "zoom25"},
    {"walkie talkie", "walkytalky_taken1", "zoom26"},
    {"Ranger Pocket Knife", "multikey_taken1", "zoom27"},
    {"", nullptr, nullptr},  // 23: no pick-up gives it
    {"Key", "cupkey_taken2", "zoom29"},
    {"piece", "squre_taken5", "zoom30"},
    {"saw", "saw_taken1", "zoom32"},
    {"Book", "brownbook_taken3", "zoom33"},
    {"clue", "colorchart_taken1", "zoom34"},
    {"box", "puzbox_taken1", "zoom35"},
    {"lever", "liver_taken1", "zoom37"},
    {"hammer", "hammer_taken1", "zoom38"},
    {"symbol", "wheel_taken2", "zoom44"},
    {"chisel", "chisel_taken1", "zoom45"},
    {"key", "key_taken2", "zoom46"},
    {"chain", "chain_taken1", "zoom48"},
    {"chisel head", "wood_taken1", "zoom50"},
    {"puzzle piece", "cwheel_taken1", "zoom52"},
    {"piece", "squre_taken6", "zoom54"},
    {"puzzle piece", "cwheel_taken2", "zoom55"},
    {"puzzle piece", "cwheel_taken3", "zoom56"},
    {"box", "woodpetti_taken1", "zoom58"},
    {"necklace", "pendent_taken1", "iner3"},
    {"weight with chain", "ropeweight_taken1", "iner9"},
    {"paper boat", "boat_taken1", "iner10"},
    {"puzzle piece", "cwheel_taken4", "iner12"},
    {"symbol", "goldcoine_taken1", "zoom61"},
    {"key", "finalkey_taken1", "zoom64"},
};

}  // namespace

// Entries 0 and 23 have a null flag and a null scene, so code that walks the table must test for
// null first. Display names repeat, such as "Key" for 18 and 24, and cannot identify an item. A
// scene may be another item's close-up: 42 is picked up in "iner3", which item 17 opens.
std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level01
