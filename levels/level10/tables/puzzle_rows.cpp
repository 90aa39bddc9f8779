#include "levels/level10/tables/puzzle_rows.h"

#include <span>

namespace wm::levels::level10 {

namespace {

// puzz2array: tile i1 starts at picture 11, i2 at 12, ...; the goal puzz2final_array shows
// picture k on tile k.
constexpr int puzz2array[] = {0, 11, 12, 1, 2, 3, 6, 9, 8, 7, 10, 5, 4};
constexpr int puzz2final_array[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// n1 moves every picture one tile on, n2 one tile back, n3 trades tiles 5 and 7.
constexpr int puzz2arrWheel0[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int puzz2arrWheel1[] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr int puzz2arrWheel2[] = {5, 7};
constexpr std::span<const int> kWheels[] = {puzz2arrWheel0, puzz2arrWheel1, puzz2arrWheel2};

// puzz51arr1: four tiles of each picture; the goal rows 1, 4, 2, 3.
constexpr int puzz51arr1[] = {0, 1, 2, 3, 4, 1, 4, 3, 4, 2, 3, 1, 2, 1, 2, 3, 4};
constexpr int kSwapGoal[] = {0, 1, 1, 1, 1, 4, 4, 4, 4, 2, 2, 2, 2, 3, 3, 3, 3};

// frmArr2: 1 the empty place, 2 to 4 the marked tiles, 5 the plain ones; only the top row is
// looked at. cArr2: each place's neighbours in the order they are tried.
constexpr int frmArr2[] = {0, 4, 3, 2, 5, 1, 5, 5, 5, 5};
constexpr int kSlideGoal[] = {0, 2, 3, 4, 0, 0, 0, 0, 0, 0};
constexpr kit::PlaceList cArr2[] = {
    {},           {2, 4},       {1, 3, 5}, {6, 2},       {1, 7, 5},
    {2, 6, 8, 4}, {3, 9, 5},    {4, 8},    {5, 9, 7},    {6, 8},
};

// puzz17strsz3, puzz21arry, zoom30's pairs, zoom34's counters, puzz46arr.
constexpr std::string_view puzz17strsz3 = "n2n4n7n8n9";
constexpr const char* puzz21arry[] = {"n16", "n11", "n15", "n14", "n10", "n5", "n2", "n6", "n7", "n3", "n8", "n12"};
constexpr LampPair kPairs30[] = {{"n13", "n3", 1}, {"n14", "n7", 2}, {"n15", "n10", 3}, {"n16", "n8", 4}};
constexpr int kCounterGoal[] = {0, 4, 4, 2, 1, 3};
constexpr int puzz46arr[] = {0, 3, 5, 1, 6, 2, 4};

constexpr rt::GlowFilter kWhiteGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 10, .blurY = 10};

}  // namespace

std::string_view remoteTaps17() { return puzz17strsz3; }
std::span<const char* const> lightOrder21() { return puzz21arry; }
std::span<const LampPair> lampPairs30() { return kPairs30; }
std::span<const int> counterGoal34() { return kCounterGoal; }
std::span<const int> glassSteps46() { return puzz46arr; }

// Turned with input free; solved or skipped, it locks input and opens 300 ms later onto the
// chisel, item 2.
const kit::RingPuzzleTable& ringPuzzle2() {
    static constexpr kit::RingPuzzleTable kTable{
        .name = "puzz2",
        .view = "zoom2",
        .rings = {puzz2array, puzz2final_array, kWheels},
        .placeStem = "i",
        .buttonStem = "n",
        .turnSeconds = 0.5,
        .solvedFlag = "puzzlesolved46",
        .skip = {"skip_btn", nullptr, "skipclkfun1"},
        .lockWhileOpening = true,
        .reward = {"mc", 2, "chipsel"},
        .openDelayMs = 300,
        .turnLocksInput = false,
    };
    return kTable;
}

// puzz9strsz3: counts only once zoom8 has been entered; opens 300 ms later onto the remote.
const kit::SequenceTable& tapSequence9() {
    static constexpr kit::SequenceTable kTable{
        .name = "puzz9",
        .view = "zoom9",
        .answer = "n1n2n1n1n2n2",
        .buttonStem = "n",
        .buttons = 2,
        .handCursor = true,
        .solveGate = "puzzlesolved51",
        .solvedFlag = "puzzlesolved5",
        .stepButtons = false,
        .openDelayMs = 300,
        .opens = kit::SequenceOpens::PlayFromFrame2,
        .reward = {"mc", 6, "remote1"},
    };
    return kTable;
}

// puzz18strsz3: counts only once zoom17 is solved; opens 300 ms later.
const kit::SequenceTable& tapSequence18() {
    static constexpr kit::SequenceTable kTable{
        .name = "puzz18",
        .view = "zoom18",
        .answer = "n1n2n3n4n5",
        .buttonStem = "n",
        .buttons = 5,
        .handCursor = true,
        .solveGate = "puzzlesolved11",
        .solvedFlag = "puzzlesolved12",
        .stepButtons = false,
        .openDelayMs = 300,
        .opens = kit::SequenceOpens::PlayFromFrame2,
    };
    return kTable;
}

// Any two tiles swap; a right board counts only once the clue paper (picture 30) was read, which
// then leaves the bar; the opening waits 500 ms under the input lock.
const kit::TileSwapTable& tileSwap51() {
    static constexpr kit::TileSwapTable kTable{
        .name = "puzz51",
        .tiles = {puzz51arr1, kSwapGoal, {}, 0},
        .placeStem = "i",
        .moveSeconds = 0.5,
        .glow = kWhiteGlow,
        .busyMs = 100,
        .solvedFlag = "puzzlesolved40",
        .openDelayMs = 500,
        .lockWhileOpening = true,
        .openFrame = 2,
        .reward = {"mc", 31, "spanner"},
        .clueFlag = "puzzlesolved61",
        .usedItem = 30,
    };
    return kTable;
}

// The slide of zoom52's stage: solved or skipped, the clip plays its stage again, which then
// goes on to the rewards.
const kit::SlidingTilesTable& slidingTiles52() {
    static constexpr kit::SlidingTilesTable kTable{
        .name = "puzz52",
        .view = "zoom52",
        .tiles = {frmArr2, kSlideGoal, cArr2, 1},
        .placeStem = "i",
        .moveSeconds = 0.5,
        .glow = kWhiteGlow,
        .solvedFlag = "puzzlesolved426",
        .skip = {"skip_btn", nullptr, "skipclkfun3"},
        .solvedStage = "a2",
        .openLabel = "a2",
    };
    return kTable;
}

}  // namespace wm::levels::level10
