// The rows of level 6's puzzles on the kit's clip bindings.
#include "levels/level06/puzzles/puzzles.h"
#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

namespace {

// Two buttons swing the lever (c1 to its frame 2, c2 to 3) for 600 ms under the input lock; the
// taps count once the wires of zoom19 are in, and the lever's way opens from "a2".
constexpr kit::SequenceTable kLever20{
    .name = "puzz20", .view = "zoom20", .answer = puzz20strs.data(), .buttonStem = "c", .buttons = 2,
    .handCursor = true, .solveGate = "puzzlesolved11", .solvedFlag = "puzzlesolved61", .stepButtons = false,
    .openDelayMs = 650, .opens = kit::SequenceOpens::PlayFromStage, .goesTo = "a2",
    .reward = {"mc", 46, "orangearrowbtn", 1}, .pressShows = "lever", .pressShowsMs = 600};

// A move is immediate: no slide, no glow, no input lock. The goal counts, and the skip shows, only
// once the print paper's close-up was opened; solved or skipped, the paper leaves the bar.
constexpr kit::SlidingTilesTable kTiles30{
    .name = "puzz30", .view = "zoom30", .tiles = puzz30tiles, .placeStem = "n", .moveSeconds = 0, .glow = {},
    .solvedFlag = "puzzlesolved45", .clueFlag = "puzzlesolved42", .skip = {"skip_btn", "puzzlesolved42", "skip"},
    .openDelayMs = 300, .reward = {"mc", 48, "finlever", 1}, .takesOut = 27, .testsEveryClick = true,
    .lockWhileOpening = false, .secondReward = {"mc1", 29, "reversecluecard", 2}};

// Seven buttons in order once zoom39's chain has ended; the opening plays under the input lock.
constexpr kit::SequenceTable kButtons41{
    .name = "puzz41", .view = "zoom41", .answer = puzz41strs.data(), .buttonStem = "n", .buttons = 7,
    .handCursor = true, .solveGate = "puzzlesolved23", .solvedFlag = "puzzlesolved24", .stepButtons = false,
    .openDelayMs = 300, .opens = kit::SequenceOpens::PlayFromFrame2, .reward = {"mc", 33, "voltmeter", 1},
    .locksAtOpening = true};

// The display n1 shows each press for 600 ms under the input lock; the 24 taps count once the
// battery box is full.
constexpr kit::SequenceTable kButtons48{
    .name = "puzz48", .view = "zoom48", .answer = puzz48strs.data(), .buttonStem = "c", .buttons = 2,
    .handCursor = true, .solveGate = "puzzlesolved34", .solvedFlag = "puzzlesolved47", .stepButtons = false,
    .openDelayMs = 650, .opens = kit::SequenceOpens::PlayFromFrame2, .reward = {"mc", 15, "minusball1", 1},
    .pressShows = "n1", .pressShowsMs = 600, .secondReward = {"mc1", 40, "dotcluepaper", 2}};

}  // namespace

const kit::SequenceTable& leverTaps20() { return kLever20; }
const kit::SlidingTilesTable& tiles30() { return kTiles30; }
const kit::SequenceTable& buttons41() { return kButtons41; }
const kit::SequenceTable& twoButtons48() { return kButtons48; }

}  // namespace wm::levels::level06
