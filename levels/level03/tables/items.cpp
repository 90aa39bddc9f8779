// strInventoryObject: name and taken flag by picture number, and the scene that hands the item out.
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

namespace {

// "Chisel" keeps its capital letter: the names are as the bar shows them.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"Chisel", "Chisel_taken", "zoom2"},
    {"stone", "stone_taken", "zoom3"},
    {"lever", "lever_taken", "zoom6"},
    {"oil can", "oilbox_taken", "zoom7"},
    {"cassette tape", "caset_taken", "zoom9"},
    {"buckle", "Belt_Buckles_taken", "zoom9"},
    {"scissor", "sccissor_taken", "zoom11"},
    {"crow bar", "crownbar_taken", "zoom12"},
    {"axe", "axe_taken", "zoom13"},
    {"sand bag", "sack_taken", "zoom14"},
    {"paper", "cluepaper4_taken", "zoom15"},
    {"key", "key1_taken", "main3"},
    {"cassette player", "radio_taken", "zoom17"},
    {"button", "button_taken", "zoom18"},
    {"box", "box1_taken", "zoom24"},
    {"bill machine", "billmachine_taken", "zoom25"},
    {"pamphlet", "jewelcatlog_taken", "zoom26"},
    {"silver vilakku", "lamp_taken", "zoom28"},
    {"peacock", "picock_taken", "zoom30"},
    {"wire", "powercable_taken", "zoom31"},
    {"gold chain", "chain1_taken", "zoom32"},
    {"gold chain", "chain2_taken", "zoom33"},
    {"gold chain", "chain3_taken", "zoom34"},
    {"ring", "greenring_taken", "zoom35"},
    {"ring", "bluering_taken", "zoom36"},
    {"key", "key2_taken", "zoom38"},
    {"gold biscuit", "goldbiscut1_taken", "zoom40"},
    {"gold biscuit", "goldbiscut2_taken", "zoom41"},
    {"gold biscuit", "goldbiscut3_taken", "zoom42"},
    {"gold biscuit", "goldbiscut4_taken", "zoom43"},
    {"gold biscuit", "goldbiscut5_taken", "zoom44"},
    {"access card", "accesscard_taken", "iner18"},
    {"key", "key3_taken", "zoom47"},
    {"paper", "cluepaper1_taken", "zoom49"},
    {"box", "box2_taken", "main5"},
    {"coin", "coin1_taken", "zoom51"},
    {"coin", "coin2_taken", "zoom51"},
    {"toy machine", "pallet1_taken", "zoom52"},
    {"battery", "battery_taken", "zoom53"},
    {"paper", "cluepaper2_taken", "zoom55"},
    {"frame", "cluepaper3_taken", "main5"},
    {"toy machine", "pallet2_taken", "zoom57"},
    {"locket", "locket_taken", "zoom58"},
    {"symbol", "symbol_taken", "iner1"},
    {"bill book", "billbook_taken", "iner11"},
    {"bill", "bill_taken", "iner12"},
    {"attrape soleil", "bell_taken", "iner13"},
    {"symbol", "button1_taken", "zoom29"},
    {"weight machine", "scale_taken", "zoom39"},
};

}  // namespace

// The row's position is the item's number, so row 0 stays as a blank and a row put in or taken out
// in the middle would shift every later item. The other tables count on this: the code lock of
// "zoom38" gives reward 26, and row 26 is the key with key2_taken, handed out in "zoom38". Look
// items up by number, not by name, since "key" stands at 12, 26 and 33. Row 0 has null for its
// flag and scene, so test these before reading them as text. One scene may hand out two items, as
// "zoom51" does with coins 36 and 37.
std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level03
