// strInventoryObject: name and taken flag by picture number, and the view that hands the item out
// (nullptr where none does).
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {

namespace {

// Picture 50's trailing blank is the name as the bar shows it; picture 44 is named, but no pick-up
// gives it, so it has no taken flag.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"Letter", "card_taken1", "zoom1"},  // 1
    {"Letter", "card_taken2", "zoom2"},  // 2
    {"Letter", "card_taken3", "zoom3"},  // 3
    {"Letter", "card_taken4", "zoom4"},  // 4
    {"cutter", "plier_taken1", "zoom5"},  // 5
    {"tyre", "tire_taken1", "zoom7"},  // 6
    {"tyre", "tire_taken2", "zoom8"},  // 7
    {"rope", "rope_taken1", "zoom9"},  // 8
    {"chain", "chain_taken1", "zoom9"},  // 9
    {"hook", "hook_taken1", "zoom10"},  // 10
    {"tyre", "tire_taken3", "zoom11"},  // 11
    {"tyre", "tire_taken4", "zoom12"},  // 12
    {"cutting plier", "plier_taken2", "zoom16"},  // 13
    {"car jack", "carjack_taken1", "zoom17"},  // 14
    {"box", "box_taken1", "zoom19"},  // 15
    {"rod", "carjackhandle_taken1", "zoom20"},  // 16
    {"hook with chain", "obj17_taken", "iner2"},  // 17
    {"jack", "obj18_taken", "iner9"},  // 18
    {"key", "obj19_taken", "zoom23"},  // 19
    {"circle", "obj20_taken", "zoom26"},  // 20
    {"air gun", "obj21_taken", "zoom32"},  // 21
    {"lever", "obj22_taken", "zoom34"},  // 22
    {"vise rod", "obj23_taken", "zoom24"},  // 23
    {"glove", "obj24_taken", "zoom35"},  // 24
    {"vise handle", "obj25_taken", "zoom36"},  // 25
    {"circle", "obj26_taken", "zoom37"},  // 26
    {"spring", "obj27_taken", "zoom38"},  // 27
    {"button", "obj28_taken", "zoom39"},  // 28
    {"paper weight", "obj_taken1", "zoom41"},  // 29
    {"paper weight", "obj_taken2", "zoom42"},  // 30
    {"paper weight", "obj_taken3", "zoom43"},  // 31
    {"paper weight", "obj_taken4", "zoom44"},  // 32
    {"electronic screwdriver", "obj33_taken", "zoom45"},  // 33
    {"lightgear", "obj34_taken", "zoom47"},  // 34
    {"lightgear", "obj35_taken", "zoom48"},  // 35
    {"symbol", "obj36_taken", "zoom51"},  // 36
    {"wheel", "obj37_taken", "main5"},  // 37
    {"Broco", "obj38_taken", "zoom53"},  // 38
    {"key", "obj39_taken", "zoom53"},  // 39
    {"tube", "obj40_taken", "zoom54"},  // 40
    {"circle", "obj41_taken", "zoom56"},  // 41
    {"Jerry Can", "obj42_taken", "zoom57"},  // 42
    {"funnel", "obj43_taken", "zoom58"},  // 43
    {"card", nullptr, nullptr},  // 44
    {"gas cylinder", "obj45_taken", "zoom61"},  // 45
    {"gas tube rod", "obj46_taken", "iner11"},  // 46
    {"key", "obj47_taken", "zoom63"},  // 47
    {"id card", "obj48_taken", "zoom64"},  // 48
    {"rope pulley", "obj49_taken", "zoom67"},  // 49
    {"stethoscope ", "obj50_taken", "zoom68"},  // 50
    {"Piece", "obj51_taken", "zoom69"},  // 51
    {"Jerry Can", "obj52_taken", "zoom70"},  // 52
    {"glass piece", "obj53_taken", "zoom71"},  // 53
    {"screw driver", "obj54_taken", "zoom72"},  // 54
    {"number plate", "obj55_taken", "zoom33"},  // 55
    {"Jerry Can", "obj56_taken", "iner10"},  // 56
    {"manometre pressure", "obj57_taken", "iner3"},  // 57
    {"key", "obj58_taken", "iner4"},  // 58
    {"key", "obj59_taken", "iner5"},  // 59
    {"circle", "obj60_taken", "zoom27"},  // 60
    {"Piece", "obj61_taken", "iner10"},  // 61
    {"box", "obj62_taken", "main3"},  // 62
    {"smashed paper", "obj63_taken", "main4"},  // 63
    {"key", "obj64_taken", "zoom59"},  // 64
    {"file", "obj65_taken", "zoom62"},  // 65
    {"key", "obj66_taken", "zoom21"},  // 66
    {"Licence", "obj67_taken", "zoom66"},  // 67
    {"cluepaper", "obj68_taken", "zoom30"},  // 68
};

}  // namespace

// The index is the picture number, so a new row goes at the end: one slipped in earlier would
// shift every later item onto the wrong picture. Names repeat (four letters, several keys), so
// only the number tells items apart. Picture 19, for example, is a "key" that zoom23 hands out
// under obj19_taken; zoom23Handler spells the same number and flag again, and progressFlags() must
// list that flag for it to be saved, so a rename has to touch all three. Rows 0 and 44 hold null
// for flag and view, which readers must test before using either as text.
std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level11
