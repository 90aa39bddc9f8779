// The token path of "zoom34", the pair matching of "zoom44" and the photo swap of "zoom50".
#include "levels/level09/tables/puzzle_rows.h"

namespace wm::levels::level09 {

namespace {

constexpr const char* kClick = "sambric_click";
constexpr const char* kSlide = "sambric_slide";

// The token path: a click on a node draws the token onto it from a neighbour, node 1 to node 31.
using kit::Directions;
constexpr Directions kNeighbours[] = {
    {},            {2},       {1, 3},       {2, 4},   {3, 5},   {4, 6, 7}, {5, 7},   {5, 6, 8, 10},
    {7, 9},        {8},       {7, 11},      {10, 12}, {11, 13}, {12, 14},  {13, 15}, {14, 16},
    {15, 17, 18},  {16},      {16, 19},     {18, 20}, {19, 21}, {20, 22},  {21, 23}, {22, 24},
    {23, 25},      {24, 26},  {25, 27},     {26, 28}, {27, 29}, {28, 30},  {29, 31}, {30},
};
constexpr int kNodes = 31;
constexpr int kPathStart[kNodes + 1] = {0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The pair matching: eighteen tiles in nine pairs; the two figures move on at three and six found.
constexpr kit::TilePair kPairs[] = {{1, 12}, {2, 10}, {3, 14}, {4, 15}, {5, 16}, {6, 13}, {7, 18}, {8, 11}, {9, 17}};
constexpr kit::PairProgress kFigures[] = {{.found = 3, .frame = 10}, {.found = 6, .frame = 20}};

// The photo swap: eight tiles, tile k solved on picture k.
constexpr int kPhotoStart[] = {0, 5, 4, 1, 7, 3, 8, 2, 6};
constexpr int kPhotoGoal[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// zoom6's dial, shown on "zoom5"; zoom20's ring, shown on the paper cut open in "iner3".
constexpr int kDialGoal = 4;
constexpr int kRingGoal[] = {3, 1, 5, 2, 4};

constexpr rt::GlowFilter kChosenGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};

}  // namespace

int dialGoal6() { return kDialGoal; }
std::span<const int> ringGoal20() { return kRingGoal; }

// Solved or skipped, the view plays "p2" onto "s3", where the second symbol lies.
const kit::TokenPathTable& tokenPath34() {
    static constexpr kit::TokenPathTable kTable{
        .name = "m3zoom34", .path = {kPathStart, kNeighbours, kNodes, 2, 1}, .cellStem = "n",
        .directionStem = nullptr, .directions = 0, .solvedFlag = "puz5_Corrected", .openDelayMs = 0,
        .reward = {"obj1", 42, "symbol2_taken"}, .pulled = true, .pressSound = kClick,
        .skip = {"skip_btn", nullptr, "skip"}, .openLabel = "p2", .openSound = kSlide};
    return kTable;
}

// A miss shows for 50 ms; solved or skipped, the view plays "p1" under the input lock onto the toy.
const kit::PairMatchingTable& pairMatching44() {
    static constexpr kit::PairMatchingTable kTable{
        .name = "m4zoom44", .groups = {}, .buttonStem = "n", .buttons = 18, .solvedFlag = "puz7_Corrected",
        .openDelayMs = 0, .reward = {"obj1", 59, "toy_taken"}, .faceUpPairs = kPairs, .missShowsMs = 50,
        .figures = {"man1", "man2"}, .progress = kFigures, .pressSound = kClick,
        .skip = {"skip_btn", nullptr, "skip"}, .openLabel = "p1", .lockWhileOpening = true};
    return kTable;
}

// Any two tiles swap: they slide to each other's places and settle in 0.3 s each, under the input
// lock; the same tile twice lets it go at once. Solved, the view plays on from frame 2, whose step
// takes it to "s3" and the rope.
const kit::TileSwapTable& photoSwap50() {
    static constexpr kit::TileSwapTable kTable{
        .name = "m4zoom50", .tiles = {kPhotoStart, kPhotoGoal, {}, 0}, .placeStem = "N", .moveSeconds = 0.3,
        .glow = kChosenGlow, .busyMs = 10, .solvedFlag = "puz6_Corrected", .lockWhileOpening = false,
        .openFrame = 2, .chooseSound = kClick, .openSound = kSlide, .cancelFreesAtOnce = true};
    return kTable;
}

}  // namespace wm::levels::level09
