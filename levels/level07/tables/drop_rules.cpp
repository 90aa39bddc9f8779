// What an item dragged out of the bar does when let go over a scene: the rules in the order the
// release tries them. Every target is tested on its whole box and must wait at frame 1 or at the
// stage named; at most one rule fires in a release.
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

using kit::DropEnds;
using kit::DropRule;
using kit::PieceSocket;

constexpr DropEnds kOne = DropEnds::Yes;

// Each hole plays its filling under the input lock; the drop that fills the last hole plays the
// socket at once with the slide. The wheels fill their holes in drop order, whichever comes first.
constexpr PieceSocket kDiamonds{.target = "z12puz", .holes = 3, .flagStem = "", .solvedFlag = "puzzlesolved10",
                                .holeItem = {1, 5, 6}, .wholeSocketArea = true, .solvedDelayMs = 0,
                                .solvedSound = kSlide, .holeLocksInput = true,
                                .holeFlags = {"i2_hit", "i3_hit", "i4_hit"}};
constexpr PieceSocket kWheels{.target = "z17puz", .holes = 2, .flagStem = "", .solvedFlag = "puzzlesolved13",
                              .wholeSocketArea = true, .solvedDelayMs = 0, .solvedSound = kSlide,
                              .holeLocksInput = true, .holeFlags = {"i6_hit", "i7_hit"}};
// Full, the statues only record the clue of the lock of zoom31: nothing plays, nothing sounds.
constexpr PieceSocket kStatues{.target = "z30puz", .holes = 4, .flagStem = "", .solvedFlag = "puzzlesolved20",
                               .holeItem = {18, 14, 11, 15}, .wholeSocketArea = true, .solvedDelayMs = 0,
                               .solved = kit::SocketSolved::Nothing, .holeLocksInput = true,
                               .holeFlags = {"i9_hit", "i10_hit", "i11_hit", "i12_hit"}};
constexpr PieceSocket kSwords{.target = "z32puz", .holes = 2, .flagStem = "", .solvedFlag = "puzzlesolved22",
                              .holeItem = {7, 20}, .wholeSocketArea = true, .solvedDelayMs = 0,
                              .solvedSound = kSlide, .holeLocksInput = true, .holeFlags = {"i13_hit", "i14_hit"}};
constexpr PieceSocket kCoins{.target = "z42puz", .holes = 5, .flagStem = "", .solvedFlag = "puzzlesolved27",
                             .holeItem = {22, 23, 25, 27, 28}, .wholeSocketArea = true, .solvedDelayMs = 0,
                             .solvedSound = kSlide, .holeLocksInput = true,
                             .holeFlags = {"i16_hit", "i17_hit", "i18_hit", "i19_hit", "i20_hit"}};
constexpr PieceSocket kSymbols{.target = "z47puz", .holes = 2, .flagStem = "", .solvedFlag = "puzzlesolved31",
                               .holeItem = {30, 13}, .wholeSocketArea = true, .solvedDelayMs = 0,
                               .solvedSound = kSlide, .holeLocksInput = true, .holeFlags = {"i21_hit", "i22_hit"}};
// A ball shows at once in the child z27 of the socket; input stays free throughout.
constexpr PieceSocket kBalls{.target = "z27puz", .holes = 2, .flagStem = "", .solvedFlag = "puzzlesolved41",
                             .holeItem = {16, 17}, .wholeSocketArea = true, .solvedDelayMs = 0,
                             .solvedSound = kSlide, .holeStem = "z27/i", .fill = kit::HoleFill::Shown,
                             .holeFlags = {"i27_hit", "i28_hit"}};

// clang-format off
constexpr DropRule kRules[] = {
    {.scene = "zoom4",  .items = {3},      .target = "z4puz",  .stageFrame = 1, .hitFlag = "i1_hit",  .playFromFrame = 2, .ends = kOne},
    {.scene = "zoom12", .items = {1, 5, 6}, .target = "z12puz", .stageFrame = 1, .ends = kOne, .socket = &kDiamonds},
    {.scene = "zoom16", .items = {9},      .target = "z16puz", .stageFrame = 1, .hitFlag = "i5_hit",  .playFromFrame = 2, .ends = kOne},
    {.scene = "zoom17", .items = {8, 10},  .target = "z17puz", .stageFrame = 1, .ends = kOne, .socket = &kWheels},
    {.scene = "zoom21", .items = {12},     .target = "z21puz", .stageFrame = 1, .hitFlag = "i8_hit",  .playFromFrame = 2, .sound = kCup, .ends = kOne},
    {.scene = "zoom30", .items = {18, 14, 11, 15}, .target = "z30puz", .stageFrame = 1, .ends = kOne, .socket = &kStatues},
    {.scene = "zoom32", .items = {7, 20},  .target = "z32puz", .stageFrame = 1, .ends = kOne, .socket = &kSwords},
    {.scene = "zoom33", .items = {21},     .target = "z33puz", .stageFrame = 1, .hitFlag = "i15_hit", .playFromFrame = 2, .ends = kOne},
    {.scene = "zoom42", .items = {22, 23, 25, 27, 28}, .target = "z42puz", .stageFrame = 1, .ends = kOne, .socket = &kCoins},
    {.scene = "zoom47", .items = {30, 13}, .target = "z47puz", .stageFrame = 1, .ends = kOne, .socket = &kSymbols},
    {.scene = "zoom7",  .items = {31},     .target = "z7puz",  .stageFrame = 1, .hitFlag = "i23_hit", .playFromFrame = 2, .sound = kCup, .ends = kOne},
    {.scene = "iner5",  .items = {33},     .target = "thread", .stageFrame = 1, .hitFlag = "i24_hit", .playFromFrame = 2, .ends = kOne},
    {.scene = "iner6",  .items = {34, 35}, .target = "hook1",  .stageFrame = 1, .hitFlag = "i25_hit", .playFromFrame = 2, .ends = kOne},
    {.scene = "iner8",  .items = {34, 35}, .target = "hook2",  .stageFrame = 1, .hitFlag = "i26_hit", .playFromFrame = 2, .ends = kOne},
    {.scene = "zoom27", .items = {16, 17}, .target = "z27puz", .stageFrame = 1, .ends = kOne, .socket = &kBalls},
    // the window: the two ropes with hooks in either order, then the plain rope
    {.scene = "zoom51", .items = {37, 38}, .target = "window1", .stageFrame = 1, .hitFlag = "i29_hit", .playFromFrame = 2, .ends = kOne},
    {.scene = "zoom51", .items = {37, 38}, .target = "window1", .stage = "a2", .hitFlag = "i30_hit", .playFrom = "a2", .ends = kOne},
    {.scene = "zoom51", .items = {36},     .target = "window1", .stage = "a3", .hitFlag = "i31_hit", .playFrom = "a3", .ends = kOne},
};
// clang-format on

}  // namespace

std::span<const DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level07
