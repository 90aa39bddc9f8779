// What an item dragged out of the bar does when let go over a scene: the rules in the order the
// release tries them. Targets are tested on their whole box (family B) and must wait at frame 1 or
// at the stage named.
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {

namespace {

using kit::DropEnds;
using kit::DropRule;
using kit::ItemUse;
using kit::PieceSocket;

// One drop fills one hole: the release stops at a socket. After any other rule it goes on to the
// end step, which shows nothing since the drag clip is already gone.
constexpr DropEnds kStops = DropEnds::Yes;
constexpr DropEnds kGoesOn = DropEnds::No;

// The three coins of zoom7 are alike: each fills the first empty hole c1, c2, c3, which plays
// under the input lock.
constexpr PieceSocket kCoinHolder{.target = "puzz7", .holes = 3, .flagStem = "starcoin_hit",
                                  .solvedFlag = "puzzlesolved7", .wholeSocketArea = true,
                                  .solvedDelayMs = 300, .solvedLocksInput = true, .solvedLockFirst = true,
                                  .holeStem = "c", .holeLocksInput = true};
// The four symbols of zoom19 and the five of zoom28 each have a hole of their own, which turns
// opaque with input left free. Frame 2 of puzz19 lifts the solved step's lock at once.
constexpr PieceSocket kCoinSocket{.target = "puzz19", .holes = 4, .flagStem = "coin_hit",
                                  .solvedFlag = "puzzlesolved17", .holeItem = {8, 6, 10, 11},
                                  .wholeSocketArea = true, .solvedDelayMs = 300, .solvedLocksInput = true,
                                  .solvedLockFirst = true, .fill = kit::HoleFill::Opaque};
constexpr PieceSocket kSymbolSocket{.target = "puzz28", .holes = 5, .flagStem = "symbol_hit",
                                    .solvedFlag = "puzzlesolved24", .holeItem = {19, 17, 15, 18, 16},
                                    .wholeSocketArea = true, .solvedDelayMs = 300, .solvedLocksInput = true,
                                    .solvedLockFirst = true, .fill = kit::HoleFill::Opaque};

// clang-format off
constexpr DropRule kRules[] = {
    {.scene = "zoom7",  .items = {1, 2, 3},          .target = "puzz7",  .stageFrame = 1, .ends = kStops, .socket = &kCoinHolder},
    {.scene = "zoom8",  .items = {4},  .target = "puzz8",  .stageFrame = 1, .hitFlag = "kingkey_hit",      .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom12", .items = {7},  .target = "puzz12", .stageFrame = 1, .hitFlag = "claverkey_hit",    .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom15", .items = {9},  .target = "puzz15", .stageFrame = 1, .hitFlag = "wayclue_hit",      .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom19", .items = {8, 6, 10, 11},     .target = "puzz19", .stageFrame = 1, .ends = kStops, .socket = &kCoinSocket},
    // leaves for "main2" at once, where the door opens
    {.scene = "zoom21", .items = {12}, .target = "puzz21", .stageFrame = 1, .hitFlag = "asscesscard_hit1", .playFromFrame = 2, .ends = kGoesOn, .leavesFor = "main2"},
    {.scene = "zoom28", .items = {19, 17, 15, 18, 16}, .target = "puzz28", .stageFrame = 1, .ends = kStops, .socket = &kSymbolSocket},
    {.scene = "zoom35", .items = {25}, .target = "puzz35", .stageFrame = 1, .hitFlag = "hammer_hit",       .playFromFrame = 2, .ends = kGoesOn},
    // The saving boxes have no once-flag: while puzz38 waits, a box plays its own child p1 to p4
    // again each time, sets its flag again and stays hidden in the bar until that child's end.
    {.scene = "zoom38", .items = {24}, .target = "puzz38", .stageFrame = 1, .use = ItemUse::Tool, .playFromFrame = 2, .playedChild = "p1", .setsFlag = "puzzlesolved28", .ends = kGoesOn},
    {.scene = "zoom38", .items = {26}, .target = "puzz38", .stageFrame = 1, .use = ItemUse::Tool, .playFromFrame = 2, .playedChild = "p2", .setsFlag = "puzzlesolved29", .ends = kGoesOn},
    {.scene = "zoom38", .items = {22}, .target = "puzz38", .stageFrame = 1, .use = ItemUse::Tool, .playFromFrame = 2, .playedChild = "p3", .setsFlag = "puzzlesolved30", .ends = kGoesOn},
    {.scene = "zoom38", .items = {27}, .target = "puzz38", .stageFrame = 1, .use = ItemUse::Tool, .playFromFrame = 2, .playedChild = "p4", .setsFlag = "puzzlesolved31", .ends = kGoesOn},
    {.scene = "zoom40", .items = {44}, .target = "puzz40", .stageFrame = 1, .hitFlag = "thumbprint_hit",   .playFromFrame = 2, .ends = kGoesOn},
    // leaves for "main2" at once, where the cash room opens
    {.scene = "zoom42", .items = {28}, .target = "puzz42", .stageFrame = 1, .hitFlag = "blackkey_hit",     .playFromFrame = 2, .ends = kGoesOn, .leavesFor = "main2"},
    {.scene = "zoom44", .items = {29}, .target = "puzz44", .stageFrame = 1, .hitFlag = "screwdriver_hit",  .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom46", .items = {14}, .target = "puzz46", .stageFrame = 1, .hitFlag = "tape_hit",         .playFrom = "a1",   .ends = kGoesOn},
    {.scene = "zoom48", .items = {32}, .target = "puzz48", .stageFrame = 1, .hitFlag = "greenkey_hit",     .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom50", .items = {35}, .target = "puzz50", .stageFrame = 1, .hitFlag = "pendrive_hit",     .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom51", .items = {37}, .target = "puzz51", .stageFrame = 1, .hitFlag = "money_hit",        .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom30", .items = {34}, .target = "puzz30", .stageFrame = 1, .hitFlag = "accesscard_hit1",  .playFromFrame = 2, .ends = kGoesOn},
    {.scene = "zoom53", .items = {36}, .target = "puzz53", .stageFrame = 1, .hitFlag = "blackkey_hit1",    .playFromFrame = 2, .ends = kGoesOn},
    // The magnifier serves twice; its targets' stages show it again or take it out.
    {.scene = "zoom56", .items = {41}, .target = "puzz56", .stage = "a1", .hitFlag = "magnifier_hit",  .use = ItemUse::Multi, .playFrom = "a1", .ends = kGoesOn},
    {.scene = "zoom60", .items = {41}, .target = "puzz60", .stage = "a1", .hitFlag = "magnifier_hit1", .use = ItemUse::Multi, .playFrom = "a1", .ends = kGoesOn},
    {.scene = "zoom56", .items = {38}, .target = "puzz56", .stage = "a2", .hitFlag = "powder_hit",     .playFrom = "a2", .ends = kGoesOn},
    {.scene = "zoom56", .items = {40}, .target = "puzz56", .stage = "a3", .hitFlag = "brush_hit",      .playFrom = "a3", .ends = kGoesOn},
    {.scene = "zoom56", .items = {39}, .target = "puzz56", .stage = "a4", .hitFlag = "glasssheet_hit", .playFrom = "a4", .ends = kGoesOn},
    {.scene = "zoom60", .items = {43}, .target = "puzz60", .stage = "a2", .hitFlag = "salotape_hit",   .playFrom = "a2", .ends = kGoesOn},
    // the hand print fits only once the code of zoom40 is in
    {.scene = "zoom41", .items = {42}, .target = "puzz41", .stageFrame = 1, .hitFlag = "handprint_hit", .gates = {"puzzlesolved33"}, .playFromFrame = 2, .ends = kGoesOn},
};
// clang-format on

}  // namespace

std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level02
