// What an item dragged out of the bar does when let go over a scene: the 40 rules in the order the
// release tries them. Targets are tested on their whole box (family B; the car's fire-stick slot on
// its child hit) and must wait at frame 1 or at the stage named. Whatever fires, the release goes
// on to the kit's end step, which only puts the slot back home once the drag clip is gone.
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

namespace {

using kit::DropArea;
using kit::DropRule;
using kit::PieceSocket;

// The six sockets. Each hole's flag is its stem plus its number; the drop that fills the last one
// sets the solved flag and, 200 ms later and under the input lock, plays the socket on. Holes turn
// opaque at once with input left free; the spanners instead play their own clip s1 to s4 under
// the lock, which their last frame lifts.
constexpr PieceSocket kWires{.target = "puzz19", .holes = 2, .flagStem = "wire_hit", .solvedFlag = "puzzlesolved11",
                             .holeItem = {19, 20}, .wholeSocketArea = true, .solvedDelayMs = 200,
                             .solvedLocksInput = true, .solvedLockFirst = true, .fill = kit::HoleFill::Opaque,
                             .solvedFrame = 3};
constexpr PieceSocket kBatteries{.target = "puzz47", .holes = 5, .flagStem = "battery_hit",
                                 .solvedFlag = "puzzlesolved34", .wholeSocketArea = true, .solvedDelayMs = 200,
                                 .solvedLocksInput = true, .solvedLockFirst = true,
                                 .fill = kit::HoleFill::Opaque, .solvedLabel = "a2"};
constexpr PieceSocket kSpanners{.target = "puzz53", .holes = 4, .flagStem = "spanner_hit",
                                .solvedFlag = "puzzlesolved37", .holeItem = {8, 9, 10, 11},
                                .wholeSocketArea = true, .solvedDelayMs = 200, .solvedLocksInput = true,
                                .solvedLockFirst = true, .holeStem = "s", .holeLocksInput = true};
constexpr PieceSocket kBalls{.target = "puzz54", .holes = 2, .flagStem = "btn_hit", .solvedFlag = "puzzlesolved39",
                             .holeItem = {42, 43}, .wholeSocketArea = true, .solvedDelayMs = 200,
                             .solvedLocksInput = true, .solvedLockFirst = true, .fill = kit::HoleFill::Opaque};
constexpr PieceSocket kGateBalls{.target = "puzz16", .holes = 6, .flagStem = "pbtn_hit",
                                 .solvedFlag = "puzzlesolved52", .wholeSocketArea = true, .solvedDelayMs = 200,
                                 .solvedLocksInput = true, .solvedLockFirst = true,
                                 .fill = kit::HoleFill::Opaque};
constexpr PieceSocket kArrowButtons{.target = "puzz33", .holes = 3, .flagStem = "arrowbtn_hit",
                                    .solvedFlag = "puzzlesolved63", .holeItem = {45, 46, 47},
                                    .wholeSocketArea = true, .solvedDelayMs = 200, .solvedLocksInput = true,
                                    .solvedLockFirst = true, .fill = kit::HoleFill::Opaque};

// clang-format off
constexpr DropRule kRules[] = {
    {.scene = "zoom3",  .items = {2},  .target = "puzz3",  .stageFrame = 1, .hitFlag = "knife_hit",          .playFromFrame = 2},
    {.scene = "zoom7",  .items = {5},  .target = "puzz7",  .stage = "a1",   .hitFlag = "carkey_hit",         .playFrom = "a1"},
    {.scene = "zoom7",  .items = {3},  .target = "puzz7",  .stage = "a2",   .hitFlag = "rope_hit",           .playFrom = "a2"},
    // the fire stick goes in only once the snow bomb is taken; before that zoom7's text box says so
    {.scene = "zoom7",  .items = {7},  .target = "puzz7",  .stage = "a3",   .hitFlag = "firestick_hit", .gates = {"bomb"},
     .area = DropArea::Child, .areaChild = "hit", .playFrom = "a3", .closedGateClip = "pop2"},
    // the door plays on from its stop, and the jack follows 300 ms later
    {.scene = "main1",  .items = {4},  .target = "doorz1", .stage = "a2",   .hitFlag = "bomb_hit",           .playFrom = "a2",
     .thenPlays = "jack", .thenDelayMs = 300},
    {.scene = "zoom9",  .items = {6},  .target = "puzz9",  .stageFrame = 1, .hitFlag = "violetpendrive_hit", .playFromFrame = 2},
    {.scene = "zoom10", .items = {49}, .target = "puzz10", .stageFrame = 1, .hitFlag = "yellowkey_hit",      .playFromFrame = 2},
    {.scene = "zoom14", .items = {44}, .target = "puzz14", .stageFrame = 1, .hitFlag = "circuitsymbol_hit",  .playFromFrame = 2},
    // frame 2 is the wires' stage, which gives input back as it is reached
    {.scene = "zoom19", .items = {18}, .target = "puzz19", .stageFrame = 1, .hitFlag = "bigbattery_hit",     .playFromFrame = 2,
     .lockFirst = true},
    {.scene = "zoom19", .items = {19, 20},             .target = "puzz19", .stageFrame = 2, .socket = &kWires},
    {.scene = "zoom20", .items = {21}, .target = "puzz20", .stageFrame = 1, .hitFlag = "doorlever_hit",      .playFromFrame = 2},
    {.scene = "iner2",  .items = {23}, .target = "puzin2", .stageFrame = 1, .hitFlag = "suitcasesymbol_hit", .playFromFrame = 2},
    {.scene = "zoom25", .items = {24}, .target = "puzz25", .stageFrame = 1, .hitFlag = "batteries_hit",      .playFromFrame = 2},
    {.scene = "zoom27", .items = {25}, .target = "puzz27", .stageFrame = 1, .hitFlag = "button_hit",         .playFromFrame = 2},
    {.scene = "zoom29", .items = {26}, .target = "puzz29", .stage = "a2",   .hitFlag = "pendrive_hit",       .playFrom = "a2"},
    {.scene = "zoom32", .items = {30}, .target = "puzz32", .stageFrame = 1, .hitFlag = "accesscard_hit",     .playFromFrame = 2},
    {.scene = "zoom39", .items = {32}, .target = "puzz39", .stageFrame = 1, .hitFlag = "opencoin_hit",       .playFromFrame = 2},
    {.scene = "zoom43", .items = {33}, .target = "puzz43", .stageFrame = 1, .hitFlag = "voltmeter_hit",      .playFromFrame = 2},
    // any battery, into the lowest empty hole
    {.scene = "zoom47", .items = {34, 35, 36, 37, 38, 39}, .target = "puzz47", .stage = "a2",   .socket = &kBatteries},
    // each spanner has its own place
    {.scene = "zoom53", .items = {8, 9, 10, 11},       .target = "puzz53", .stageFrame = 1, .socket = &kSpanners},
    {.scene = "zoom54", .items = {42, 43},             .target = "puzz54", .stageFrame = 1, .socket = &kBalls},
    // frame 2 is the rod's stage, which gives input back as it is reached
    {.scene = "zoom57", .items = {48}, .target = "puzz57", .stageFrame = 1, .hitFlag = "finlever_hit",       .playFromFrame = 2,
     .lockFirst = true},
    // plus balls fill holes 1 to 3, minus balls holes 4 to 6
    {.scene = "zoom16", .items = {12, 13, 14},         .target = "puzz16", .stageFrame = 1, .socket = &kGateBalls,
     .firstHole = 1, .lastHole = 3},
    {.scene = "zoom16", .items = {15, 16, 17},         .target = "puzz16", .stageFrame = 1, .socket = &kGateBalls,
     .firstHole = 4, .lastHole = 6},
    {.scene = "zoom33", .items = {45, 46, 47},         .target = "puzz33", .stageFrame = 1, .socket = &kArrowButtons},
};
// clang-format on

}  // namespace

std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level06
