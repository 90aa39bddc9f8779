// What an item dragged out of the bar does when let go over a scene: forty-two rules and three
// group sockets, in the order the release tries them. Targets are tested on their whole box and
// wait at frame 1 or at the stage named; every fired rule ends the release.
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {

namespace {

using kit::DropRule;
using kit::ItemUse;
using kit::PieceSocket;

// Set in each row of kRules, group sockets included, so one release can use at most one rule.
// Without it, the search would go on after a hit, with flags and clip stages the first rule had
// just changed, and a later row could act on the same item in the same release. A new row needs it
// too. It also makes order matter: if two rows could accept the same item over the same scene, the
// upper one wins and the lower one is not reached.
constexpr kit::DropEnds kEnds = kit::DropEnds::Yes;
// The cutter (5), the hook with chain (17) and the screw driver (54) serve twice: hidden in the bar
// until the target's last frame shows them again, or takes them out after their second use.
constexpr ItemUse kTwice = ItemUse::Multi;

// Each socket fills its lowest empty hole; none takes the input lock.
constexpr PieceSocket kTyreSocket{.target = "steps", .holes = 4, .flagStem = "tire_hit", .solvedFlag = "tire_solved",
                                  .wholeSocketArea = true, .solvedDelayMs = 0,
                                  .solved = kit::SocketSolved::Nothing, .fill = kit::HoleFill::Shown};
// The hole filled depends on how many pieces are in, not on which piece is dropped: if item 41
// comes first it sets sym_hit1, and item 20 after it sets sym_hit2. The fourth piece completes the
// set and sets puzzlesolved18, with no delay. So the flags can't tell which symbol lies where, and
// no code should read them that way. SocketSolved::Nothing matters here because rule 31 drops item
// 50 on the same box10 and expects it still at frame 1; a box that played on when solved would
// refuse it.
constexpr PieceSocket kSymbolSocket{.target = "box10", .holes = 4, .flagStem = "sym_hit",
                                    .solvedFlag = "puzzlesolved18", .wholeSocketArea = true, .solvedDelayMs = 0,
                                    .solved = kit::SocketSolved::Nothing};
// The second piece plays its hole and the whole box together.
constexpr PieceSocket kCircleSocket{.target = "box3", .holes = 2, .flagStem = "circle_hit",
                                    .solvedFlag = "puzzlesolved22", .wholeSocketArea = true, .solvedDelayMs = 0};

// clang-format off
constexpr DropRule kRules[] = {
    /* 1*/ {.scene = "zoom6",  .items = {5},  .target = "wall1",        .stageFrame = 1, .hitFlag = "plier_hit1",  .use = kTwice, .playFrom = "a1", .ends = kEnds},
    /* 2*/ {.scene = "zoom58", .items = {27}, .target = "keyhole2",     .stageFrame = 1, .hitFlag = "i27_hit",     .playFromFrame = 2, .ends = kEnds},
    /* 3*/ {.scene = "iner3",  .items = {39}, .target = "keyhole4",     .stageFrame = 1, .hitFlag = "i39_hit",     .playFromFrame = 2, .ends = kEnds},
    /* 4*/ {.scene = "iner4",  .items = {25}, .target = "box9",         .stageFrame = 1, .hitFlag = "i25_hit",     .playFromFrame = 2, .ends = kEnds},
    /* 5*/ {.scene = "zoom77", .items = {59}, .target = "truckkeyhole", .stageFrame = 1, .hitFlag = "i59_hit", .gates = {"i54_hit"}, .playFromFrame = 2, .ends = kEnds},
    /* 6*/ {.scene = "zoom59", .items = {28}, .target = "puzzle_sclip2", .stageFrame = 1, .hitFlag = "i28_hit",   .playFromFrame = 2, .locksInput = false, .ends = kEnds},
    /* 7*/ {.scene = "zoom7",  .items = {5},  .target = "tire1",        .stageFrame = 1, .hitFlag = "plier_hit2",  .use = kTwice, .playFrom = "a1", .ends = kEnds},
    /* 8*/ {.scene = "iner2",  .items = {9},  .target = "hook1",        .stageFrame = 1, .hitFlag = "i9_hit",      .playFromFrame = 2, .ends = kEnds},
    /* 9*/ {.scene = "zoom11", .items = {17}, .target = "cap1",         .stageFrame = 1, .hitFlag = "hook_hit1",   .use = kTwice, .playFromFrame = 2, .ends = kEnds},
    /*10*/ {.scene = "zoom12", .items = {17}, .target = "tire3",        .stageFrame = 1, .hitFlag = "hook_hit2",   .use = kTwice, .playFromFrame = 2, .ends = kEnds},
    /*G1*/ {.scene = "zoom13", .items = {6, 7, 11, 12}, .target = "steps", .stageFrame = 1, .ends = kEnds, .socket = &kTyreSocket},
    /*11*/ {.scene = "main2",  .items = {8},  .target = "cap2",         .stageFrame = 11, .hitFlag = "rope_hit1",  .playFromFrame = 12, .ends = kEnds},
    /*12*/ {.scene = "zoom17", .items = {13}, .target = "box1",         .stageFrame = 1, .hitFlag = "plier_hit3",  .playFromFrame = 2, .ends = kEnds},
    /*13*/ {.scene = "zoom19", .items = {18}, .target = "car1",         .stageFrame = 1, .hitFlag = "carjack_hit1", .playFromFrame = 2, .ends = kEnds},
    /*14*/ {.scene = "zoom25", .items = {19}, .target = "keyhole1",     .stageFrame = 1, .hitFlag = "i19_hit",     .playFromFrame = 2, .ends = kEnds},
    /*15*/ {.scene = "zoom24", .items = {22}, .target = "box2",         .stageFrame = 1, .hitFlag = "i22_hit",     .playFromFrame = 2, .locksInput = false, .ends = kEnds},
    /*16*/ {.scene = "zoom36", .items = {24}, .target = "bucket2",      .stageFrame = 1, .hitFlag = "i24_hit",     .playFromFrame = 2, .ends = kEnds},
    /*17*/ {.scene = "zoom48", .items = {33}, .target = "box4",         .stageFrame = 1, .hitFlag = "i33_hit",     .playFromFrame = 2, .ends = kEnds},
    /*18*/ {.scene = "zoom48", .items = {34}, .target = "box4",         .stage = "a2",   .hitFlag = "i34_hit",     .playFrom = "a2", .ends = kEnds},
    /*19*/ {.scene = "zoom48", .items = {35}, .target = "box4",         .stage = "a5",   .hitFlag = "i35_hit",     .playFrom = "a5", .ends = kEnds},
    /*20*/ {.scene = "zoom52", .items = {36}, .target = "puzzle_clip2", .stageFrame = 1, .hitFlag = "i36_hit",     .playFromFrame = 2, .locksInput = false, .ends = kEnds},
    /*21*/ {.scene = "zoom53", .items = {37}, .target = "box5",         .stageFrame = 1, .hitFlag = "i37_hit",     .playFromFrame = 2, .ends = kEnds},
    /*22*/ {.scene = "iner11", .items = {40}, .target = "cylinder1",    .stageFrame = 1, .hitFlag = "i40_hit",     .playFromFrame = 2, .ends = kEnds},
    /*23*/ {.scene = "iner11", .items = {38}, .target = "cylinder1",    .stage = "a2",   .hitFlag = "i38_hit",     .playFrom = "a2", .ends = kEnds},
    /*24*/ {.scene = "zoom62", .items = {46}, .target = "box7",         .stageFrame = 1, .hitFlag = "i46_hit",     .playFromFrame = 2, .ends = kEnds},
    /*25*/ {.scene = "zoom74", .items = {55}, .target = "truckfront",   .stageFrame = 1, .hitFlag = "i55_hit",     .playFromFrame = 2, .ends = kEnds},
    /*26*/ {.scene = "zoom74", .items = {54}, .target = "truckfront",   .stage = "a2",   .hitFlag = "i54_hit",     .use = kTwice, .playFrom = "a2", .ends = kEnds},
    /*27*/ {.scene = "zoom75", .items = {56}, .target = "cap3",         .stage = "a2",   .hitFlag = "i56_hit", .gates = {"i55_hit"}, .playFrom = "a2", .ends = kEnds},
    /*28*/ {.scene = "zoom76", .items = {54}, .target = "silencer1",    .stageFrame = 1, .hitFlag = "i544_hit", .gates = {"i55_hit"}, .use = kTwice, .playFromFrame = 1, .ends = kEnds},
    /*29*/ {.scene = "iner10", .items = {43}, .target = "petrolcan3",   .stage = "a2",   .hitFlag = "i43_hit",     .playFrom = "a2", .ends = kEnds},
    /*30*/ {.scene = "iner10", .items = {52}, .target = "petrolcan3",   .stage = "a3",   .hitFlag = "i52_hit",     .playFrom = "a3", .ends = kEnds},
    /*G2*/ {.scene = "iner5",  .items = {20, 26, 41, 60}, .target = "box10", .stageFrame = 1, .ends = kEnds, .socket = &kSymbolSocket},
    /*31*/ {.scene = "iner5",  .items = {50}, .target = "box10",        .stageFrame = 1, .hitFlag = "i50_hit",     .playFromFrame = 1, .ends = kEnds},
    /*32*/ {.scene = "zoom31", .items = {57}, .target = "tube1",        .stageFrame = 1, .hitFlag = "tube1_hit",   .playFromFrame = 1, .ends = kEnds},
    /*33*/ {.scene = "zoom38", .items = {53}, .target = "cupboard1",    .stageFrame = 1, .hitFlag = "glass_hit",   .playFromFrame = 1, .ends = kEnds},
    /*G3*/ {.scene = "zoom39", .items = {51, 61}, .target = "box3", .stageFrame = 1, .ends = kEnds, .socket = &kCircleSocket},
    /*34*/ {.scene = "zoom21", .items = {66}, .target = "carfront",     .stageFrame = 1, .hitFlag = "i66_hit",     .playFromFrame = 2, .ends = kEnds},
    /*35*/ {.scene = "iner9",  .items = {16}, .target = "carjack",      .stageFrame = 1, .hitFlag = "i16_hit",     .playFromFrame = 2, .ends = kEnds},
    /*36*/ {.scene = "main4",  .items = {21}, .target = "pump",         .stage = "a2",   .hitFlag = "i21_hit",     .playFrom = "a2", .ends = kEnds},
    /*37*/ {.scene = "zoom60", .items = {58}, .target = "keyhole3",     .stageFrame = 1, .hitFlag = "i58_hit",     .playFromFrame = 2, .ends = kEnds},
    // box7's key hole exists only once box7 has opened; a missing child is never at frame 1
    /*38*/ {.scene = "zoom62", .items = {64}, .target = "box7/i1",      .stageFrame = 1, .hitFlag = "i64_hit",     .playFromFrame = 2, .ends = kEnds},
    /*39*/ {.scene = "main3",  .items = {49}, .target = "chain",        .stageFrame = 1, .hitFlag = "i49_hit",     .playFromFrame = 2, .ends = kEnds},
    /*40*/ {.scene = "zoom64", .items = {47}, .target = "keyholes3",    .stageFrame = 1, .hitFlag = "i47_hit",     .playFromFrame = 2, .ends = kEnds},
    // the store's copy of zoom62's box takes the rod and key 64 as the close view's does
    /*41*/ {.scene = "main6",  .items = {46}, .target = "box7",         .stageFrame = 1, .hitFlag = "i46_hit",     .playFromFrame = 2, .ends = kEnds},
    /*42*/ {.scene = "main6",  .items = {64}, .target = "box7/i1",      .stageFrame = 1, .hitFlag = "i64_hit",     .playFromFrame = 2, .ends = kEnds},
};
// clang-format on

}  // namespace

// A target's stage enforces the order of use. On box4, item 33 fits at frame 1, item 34 only at
// "a2", and item 35 only at "a5", which is reached after the dial lock of zoom48 is solved. Where
// stages can't express the order, gates do: rule 28 needs i55_hit. Item 54 has two uses with
// separate flags, i54_hit and i544_hit, since one shared flag would mark both as done. Rules 41
// and 42 do the opposite and reuse the flags of 24 and 38, so the box in main6 and the one in
// zoom62 stay in step.
std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level11
