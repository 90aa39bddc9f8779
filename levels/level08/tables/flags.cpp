// Every progress flag level 8 sets. Each is a member of GameMc8 and a key of "QZ_pref8.conf"
// under its own name; a new game clears them all and Continue restores them all.
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

constexpr const char* kFlags[] = {
    // taken flags, by picture number
    "scissor_taken", "opener1_taken", "lever1_taken", "shape1_taken", "shape2_taken", "shape3_taken",
    "circle_taken", "box_taken", "spring_taken", "clock_taken", "cable_taken", "lever2_taken", "kittar_taken",
    "cluepaper1_taken", "cluepaper2_taken", "opener2_taken", "screwdriver_taken", "brush_taken",
    "starlever_taken", "diamond_taken", "puzzbox_taken", "chisel_taken", "numplate_taken", "bow_taken",
    "toy_taken", "cluebox_taken", "fush_taken", "cluepaper4_taken", "button_taken",
    "piece1_taken", "piece2_taken", "piece3_taken", "piece4_taken", "piece5_taken", "piece6_taken",
    "piece7_taken", "piece8_taken", "piece9_taken", "piece10_taken", "piece11_taken", "piece12_taken",
    "piece13_taken",
    // clicked and switch flags
    "box1_clicked", "paper1_clicked", "paper2_clicked", "paper3_clicked", "box3_clicked", "box_clicked",
    "sticker_clicked", "bow_clicked", "lab_on", "switch_on",
    // solved flags
    "puz1_Corrected", "puz3_Corrected", "puz4_Corrected", "puz5_Corrected", "puz6_Corrected",
    "puz7_Corrected", "puz8_Corrected", "puz9_Corrected", "puz10_Corrected", "puz11_Corrected",
    "puz14_Corrected", "puz16_Corrected", "puz17_Corrected", "puz18_Corrected", "puz201_Corrected",
    "puz21_Corrected",
    // clue flags
    "clue_saw1", "clue_saw4",
    // hit flags, one per drop rule
    "i1_hit", "i2_hit", "i3_hit", "i4_hit", "i5_hit", "i6_hit", "i7_hit", "i9_hit", "i10_hit", "i11_hit",
    "i12_hit", "i17_hit", "i18_hit", "i19_hit", "i20_hit", "i21_hit", "i23_hit", "i25_hit", "i28_hit",
    "i30_hit", "i31_hit", "i32_hit", "i33_hit", "i34_hit", "i35_hit", "i36_hit", "i37_hit", "i38_hit",
    "i39_hit", "i40_hit", "i41_hit", "i42_hit", "i43_hit", "i18_hit1",
};

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level08
