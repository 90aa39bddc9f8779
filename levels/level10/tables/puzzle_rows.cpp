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

}  // namespace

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
        .clueFlag = nullptr,
        .confirmButton = nullptr,
        .skip = {"skip_btn", nullptr, "skipclkfun1"},
        .usedItem = 0,
        .openSound = nullptr,
        .lockWhileOpening = true,
        .reward = {"mc", 2, "chipsel"},
        .lockWhileTurning = false,
        .openDelayMs = 300,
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
        .pressGate = nullptr,
        .solveGate = "puzzlesolved51",
        .solvedFlag = "puzzlesolved5",
        .confirmButton = nullptr,
        .stepButtons = false,
        .progress = nullptr,
        .glowMs = 0,
        .glow = {},
        .usedItem = 0,
        .openDelayMs = 300,
        .openSound = nullptr,
        .opens = kit::SequenceOpens::PlayFromFrame2,
        .goesTo = nullptr,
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
        .pressGate = nullptr,
        .solveGate = "puzzlesolved11",
        .solvedFlag = "puzzlesolved12",
        .confirmButton = nullptr,
        .stepButtons = false,
        .progress = nullptr,
        .glowMs = 0,
        .glow = {},
        .usedItem = 0,
        .openDelayMs = 300,
        .openSound = nullptr,
        .opens = kit::SequenceOpens::PlayFromFrame2,
        .goesTo = nullptr,
        .reward = {},
    };
    return kTable;
}

}  // namespace wm::levels::level10
