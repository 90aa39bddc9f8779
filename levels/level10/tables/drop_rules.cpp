// What an item dragged out of the bar does when let go over a scene: the rules in the order the
// release tries them. Targets are tested on their whole box (the family's way) and must wait at
// frame 1 or at the stage named.
#include "levels/level10/tables/level_tables.h"

namespace wm::levels::level10 {

namespace {

using kit::DropEnds;
using kit::DropRule;
using kit::HoleFill;
using kit::ItemUse;
using kit::PieceSocket;
using kit::SocketSolved;

// One drop fills one hole: the release stops at a socket. After any other rule it goes on to the
// end step, which shows nothing since the drag clip is already gone.
constexpr DropEnds kStops = DropEnds::Yes;
constexpr DropEnds kGoesOn = DropEnds::No;

// Each coin and each symbol has a hole of its own, which turns opaque with input left free. The
// coin socket then stands at its lock stage (frame 2); the symbol socket plays its opening.
constexpr PieceSocket kCoinSocket{.target = "puzz7", .holes = 3, .flagStem = "colorcoin_hit",
                                  .solvedFlag = "puzzlesolved3", .holeItem = {1, 3, 36},
                                  .wholeSocketArea = true, .solvedDelayMs = 200,
                                  .solved = SocketSolved::StopAtFrame2, .fill = HoleFill::Opaque};
constexpr PieceSocket kSymbolSocket{.target = "puzz38", .holes = 4, .flagStem = "diamond_hit",
                                    .solvedFlag = "puzzlesolved22", .holeItem = {22, 19, 16, 18},
                                    .wholeSocketArea = true, .solvedDelayMs = 500, .fill = HoleFill::Opaque};

// Every rule locks input before its target plays: the target's step at the frame it plays from
// may give input back at once.
// clang-format off
constexpr DropRule kRules[] = {
    {.scene = "zoom3",  .items = {2},  .target = "puzz3",  .stageFrame = 1, .hitFlag = "chipsel_hit",        .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom6",  .items = {4},  .target = "puzz6",  .stageFrame = 1, .hitFlag = "screwdrivermin_hit", .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom7",  .items = {1, 3, 36}, .target = "puzz7", .stageFrame = 1, .ends = kStops, .socket = &kCoinSocket},
    {.scene = "zoom11", .items = {37}, .target = "puzz11", .stageFrame = 1, .hitFlag = "fullremote_hit",     .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom14", .items = {9},  .target = "puzz14", .stageFrame = 1, .hitFlag = "greykey_hit",        .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom15", .items = {11}, .target = "puzz15", .stage = "a2",   .hitFlag = "battery_hit",        .playFrom = "a2", .lockFirst = true,   .ends = kGoesOn},
    {.scene = "zoom17", .items = {12}, .target = "puzz17", .stage = "a1",   .hitFlag = "remote_hit1",        .playFrom = "a2", .lockFirst = true,   .ends = kGoesOn},
    {.scene = "zoom20", .items = {13}, .target = "puzz20", .stage = "a2",   .hitFlag = "cd_hit",             .playFrom = "a2", .lockFirst = true,   .ends = kGoesOn},
    {.scene = "zoom23", .items = {39}, .target = "puzz23", .stage = "a1",   .hitFlag = "copperwire_hit",     .playFrom = "a1", .lockFirst = true,   .ends = kGoesOn},
    {.scene = "zoom23", .items = {10}, .target = "puzz23", .stage = "a2",   .hitFlag = "tape_hit",           .playFrom = "a2", .lockFirst = true,   .ends = kGoesOn},
    {.scene = "zoom23", .items = {14}, .target = "puzz23", .stage = "a3",   .hitFlag = "cutter_hit",         .playFrom = "a3", .lockFirst = true,   .ends = kGoesOn},
    // The cutter's first use: it stays in the bar, hidden, until the wire's close-up shows it again.
    {.scene = "iner10", .items = {14}, .target = "inpuz10", .stageFrame = 1, .hitFlag = "cutter_hit1", .use = ItemUse::Multi, .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom36", .items = {20}, .target = "puzz36", .stageFrame = 1, .hitFlag = "walkstick_hit",      .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom38", .items = {22, 19, 16, 18}, .target = "puzz38", .stageFrame = 1, .ends = kStops, .socket = &kSymbolSocket},
    {.scene = "zoom39", .items = {23}, .target = "puzz39", .stageFrame = 1, .hitFlag = "claverkey_hit",      .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom43", .items = {25}, .target = "puzz43", .stageFrame = 1, .hitFlag = "lever_hit",          .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom47", .items = {27}, .target = "puzz47", .stageFrame = 1, .hitFlag = "screwdriverplus_hit", .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom48", .items = {28}, .target = "puzz48", .stageFrame = 1, .hitFlag = "firesymbol_hit",     .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom50", .items = {29}, .target = "puzz50", .stageFrame = 1, .hitFlag = "handle_hit",         .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom52", .items = {31}, .target = "puzz52", .stageFrame = 1, .hitFlag = "spanner_hit",        .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom53", .items = {32}, .target = "puzz53", .stageFrame = 1, .hitFlag = "trianglesymbol_hit", .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "zoom56", .items = {34}, .target = "puzz56", .stageFrame = 1, .hitFlag = "knife_hit",          .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    {.scene = "iner2",  .items = {7},  .target = "inpuz2", .stage = "a2",   .hitFlag = "batteries_hit",      .playFrom = "a2", .lockFirst = true,   .ends = kGoesOn},
    {.scene = "iner11", .items = {35}, .target = "inpuz11", .stageFrame = 1, .hitFlag = "hook_hit",          .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
    // the way out: the hook animation, whose end swings the player across to "main6"
    {.scene = "main4",  .items = {40}, .target = "hookanim", .stageFrame = 1, .hitFlag = "hookwithrope_hit", .playFromFrame = 2, .lockFirst = true, .ends = kGoesOn},
};
// clang-format on

}  // namespace

std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level10
