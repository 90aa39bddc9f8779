// zoom55: the four buttons n1 to n4, in that order, with the battery of zoom54 fitted. A press
// clicks; an entry goes on from visit to visit within one game. The solve opens the clip at once,
// with the slide and no input lock, onto the paper.
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {

namespace {

constexpr kit::SequenceTable kSequence55{
    .name = "m5zoom55", .view = "zoom55", .answer = "n1n2n3n4", .buttonStem = "n", .buttons = 4, .handCursor = false,
    .solveGate = "i39_hit", .solvedFlag = "puz15_Corrected", .stepButtons = false, .openSound = "episode1_slide",
    .opens = kit::SequenceOpens::PlayFromFrame2, .reward = {"obj1", 40, "cluepaper2_taken"},
    .pressSound = "episode1_click", .keepsEntry = true};

}  // namespace

const kit::SequenceTable& sequence55() { return kSequence55; }

}  // namespace wm::levels::level03
