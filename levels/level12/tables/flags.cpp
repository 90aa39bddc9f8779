// Every progress flag of level 12. Each is a member of GameMc12 and a key of "QZ_pref12.conf"
// under its own name; a new game clears them all and Continue restores them all.
#include "levels/level12/tables/level_tables.h"

namespace wm::levels::level12 {

namespace {

constexpr const char* kFlags[] = {
    // Taken flags, by picture number (32 has none).
    "hammerhead_taken1", "hammerwood_taken1", "saw_taken1", "sawhead_taken1", "tong_taken1", "chis_taken1",
    "key_taken1", "symbol_taken1", "photoframe_taken1", "fishingrod_taken1", "table_taken1", "key_taken2",
    "symbol_taken2", "towel_taken1", "bowlfire_taken1", "wetcloth_taken1", "symbol_taken3", "symbol_taken4",
    "cellotape_taken1", "caste_taken1", "greenhandle_taken1", "magnet_taken1", "chainweight_taken1",
    "magnt_taken2", "cut_taken1", "wbox_taken1", "candlelight_taken1", "coinb_taken1", "liter_taken1",
    "cdplate_taken1", "ckey_taken1", "batry_taken1", "fpot_taken1", "sandpot_taken1", "hammer_taken1",
    "cutkey_taken1", "weightkey_taken1", "circlesqure_taken1", "circlesqure_taken2", "finalhand_taken1",
    "carkey_taken1", "carkey_taken2",

    // Hit flags: the scraper (6) and the hammer (36) have three uses each.
    "i1_Hit", "i3_Hit", "i4_Hit", "i5_Hit", "i6_Hit", "i6_Hit1", "i6_Hit2", "i7_Hit", "i10_Hit", "i11_Hit",
    "i12_Hit", "i14_Hit", "i15_Hit", "i16_Hit", "i19_Hit", "i21_Hit", "i22_Hit", "i24_Hit", "i25_Hit",
    "i27_Hit", "i29_Hit", "i30_Hit", "i31_Hit", "i34_Hit", "i35_Hit", "i36_Hit", "i36_Hit1", "i36_Hit2",
    "i37_Hit", "i38_Hit", "i40_Hit", "i41_Hit", "i42_Hit", "i43_Hit",

    // The symbol socket of "zoom23".
    "winkhit1", "winkhit2", "winkhit3", "winkhit4", "winksolved1",

    // Dial locks, by lock: "zoom7", "zoom11", "zoom26", "zoom35", "zoom38".
    "num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num5_Corrected",

    // Clues of those locks and of the wheel-and-arm puzzle.
    "Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw", "Clue6_Saw",

    // The four spots of "zoom6".
    "fire_click1", "fire_click2", "fire_click3", "fire_click4",

    // Click-to-open clips.
    "ccupb_click1", "ccupb_click2", "ccupb1_click2", "cbox_click1", "carkey_click1",

    // Puzzles: solved flags (also the skip keys) and the flags that offer or gate them.
    "swape_done12", "mirror_color", "swap_rot", "slide_drag", "order_saw", "twopuz_solvd", "twopuz_solvd_clue",
};

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level12
