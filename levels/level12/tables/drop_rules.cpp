// What an item dragged out of the bar does when let go over a scene: the 38 rules in the order the
// release tries them. Targets are tested on their hit area f (family A) at the stage named, and
// play from that stage's transition label.
#include "levels/level12/tables/level_tables.h"

namespace wm::levels::level12 {

namespace {

using kit::DropRule;
using kit::ItemUse;
using kit::PieceSocket;

// "zoom23": each symbol has a hole of its own, anywhere on the socket will do. The fourth starts
// the socket a second later under the input lock, which its last frame lifts; the lock goes on
// before the socket plays so a short socket cannot lift it first and leave it on for good.
constexpr PieceSocket kSymbolSocket{
    .target = "fzoom23_symbolhit",
    .holes = 4,
    .flagStem = "winkhit",
    .solvedFlag = "winksolved1",
    .holeItem = {8, 13, 17, 18},
    .wholeSocketArea = true,
    .solvedDelayMs = 1000,
    .solvedLocksInput = true,
    .solvedLockFirst = true,
};

// clang-format off
constexpr DropRule kRules[] = {
    {.scene = "zoom3",  .items = {4},  .target = "fzoom3_woodanim",    .stage = "a", .hitFlag = "i4_Hit",   .playFrom = "a1"},
    // the hammer serves "zoom5", "zoom14" and "zoom16"; its targets' middle steps show it again
    {.scene = "zoom5",  .items = {36}, .target = "fzoom5_wayanim",     .stage = "a", .hitFlag = "i36_Hit",  .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom5",  .items = {3},  .target = "fzoom5_wayanim",     .stage = "b", .hitFlag = "i3_Hit",   .playFrom = "b1"},
    {.scene = "zoom8",  .items = {5},  .target = "fzoom8_grill",       .stage = "a", .hitFlag = "i5_Hit",   .playFrom = "a1"},
    // the scraper serves "zoom9", "zoom25" and "iner2"
    {.scene = "zoom9",  .items = {6},  .target = "fzoom9_photo",       .stage = "a", .hitFlag = "i6_Hit",   .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom10", .items = {7},  .target = "fzoom10_bowl",       .stage = "a", .hitFlag = "i7_Hit",   .playFrom = "a1"},
    {.scene = "zoom14", .items = {36}, .target = "fzoom14_ventilator", .stage = "a", .hitFlag = "i36_Hit1", .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom14", .items = {10}, .target = "fzoom14_ventilator", .stage = "b", .hitFlag = "i10_Hit",  .playFrom = "b1"},
    {.scene = "zoom15", .items = {12}, .target = "fzoom15_keyhole",    .stage = "a", .hitFlag = "i12_Hit",  .playFrom = "a1"},
    {.scene = "zoom16", .items = {36}, .target = "fzoom16_fishtank",   .stage = "a", .hitFlag = "i36_Hit2", .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom19", .items = {15}, .target = "fzoom19_icecube",    .stage = "a", .hitFlag = "i15_Hit",  .playFrom = "a1"},
    {.scene = "zoom19", .items = {14}, .target = "fzoom19_icecube",    .stage = "b", .hitFlag = "i14_Hit",  .playFrom = "b1"},
    {.scene = "zoom20", .items = {16}, .target = "fzoom20_dust",       .stage = "a", .hitFlag = "i16_Hit",  .playFrom = "a1"},
    {.scene = "zoom24", .items = {19}, .target = "fzoom24_taperecord", .stage = "b", .hitFlag = "i19_Hit",  .playFrom = "b1"},
    {.scene = "zoom25", .items = {6},  .target = "fzoom25_cup",        .stage = "a", .hitFlag = "i6_Hit1",  .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom27", .items = {21}, .target = "fzoom27_movep",      .stage = "a", .hitFlag = "i21_Hit",  .playFrom = "a1"},
    {.scene = "zoom28", .items = {22}, .target = "fzoom28_dog",        .stage = "a", .hitFlag = "i22_Hit",  .playFrom = "a1"},
    {.scene = "zoom30", .items = {38}, .target = "fzoom30_hanger",     .stage = "a", .hitFlag = "i38_Hit",  .playFrom = "a1"},
    {.scene = "zoom36", .items = {30}, .target = "fzoom36_player",     .stage = "e", .hitFlag = "i30_Hit",  .playFrom = "e1"},
    {.scene = "zoom36", .items = {41}, .target = "fzoom36_player",     .stage = "b", .hitFlag = "i41_Hit",  .playFrom = "b1"},
    {.scene = "zoom37", .items = {31}, .target = "fzoom37_slidecup",   .stage = "b", .hitFlag = "i31_Hit",  .playFrom = "b1"},
    {.scene = "zoom40", .items = {34}, .target = "fzoom40_sand",       .stage = "a", .hitFlag = "i34_Hit",  .playFrom = "a1"},
    {.scene = "zoom32", .items = {37}, .target = "fzoom32_keycup",     .stage = "a", .hitFlag = "i37_Hit",  .playFrom = "a1"},
    {.scene = "zoom32", .items = {24}, .target = "fzoom32_keycup",     .stage = "b", .hitFlag = "i24_Hit",  .playFrom = "b1"},
    {.scene = "iner1",  .items = {1},  .target = "finer1_wood",        .stage = "a", .hitFlag = "i1_Hit",   .playFrom = "a1"},
    {.scene = "iner2",  .items = {6},  .target = "finer2_mirror",      .stage = "a", .hitFlag = "i6_Hit2",  .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "iner5",  .items = {25}, .target = "finer5_chainweight", .stage = "a", .hitFlag = "i25_Hit",  .playFrom = "a1"},
    {.scene = "iner10", .items = {40}, .target = "finer10_box",        .stage = "a", .hitFlag = "i40_Hit",  .playFrom = "a1"},
    {.scene = "iner10", .items = {27}, .target = "finer10_box",        .stage = "b", .hitFlag = "i27_Hit",  .playFrom = "b1"},
    {.scene = "iner10", .items = {29}, .target = "finer10_box",        .stage = "c", .hitFlag = "i29_Hit",  .playFrom = "c1"},
    {.scene = "zoom23", .items = {8, 13, 17, 18}, .target = "fzoom23_symbolhit", .stageFrame = 1, .socket = &kSymbolSocket},
    {.scene = "zoom42", .items = {42}, .target = "fzoom42_carkey",     .stage = "a", .hitFlag = "i42_Hit",  .playFrom = "a1"},
    // the pot with sand goes in only once the net gun has been picked up
    {.scene = "zoom42", .items = {35}, .target = "fzoom42_carkey",     .stage = "b", .hitFlag = "i35_Hit",  .gates = {"batry_taken1"}, .playFrom = "b1"},
    // the stool is put in place at once: no transition, no input lock
    {.scene = "main2",  .items = {11}, .target = "main2_door",         .stage = "a", .hitFlag = "i11_Hit",  .gotoStage = "b", .locksInput = false},
    {.scene = "zoom41", .items = {43}, .target = "fzoom41_car",        .stage = "c", .hitFlag = "i43_Hit",  .gates = {"i35_Hit"}, .playFrom = "c1"},
};
// clang-format on

}  // namespace

std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level12
