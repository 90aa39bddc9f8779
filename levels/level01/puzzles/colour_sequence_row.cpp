#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

using namespace names;

// Presses count once the order was seen; each right one steps its button and the progress clip
// chesld on, a wrong one sends them back. lock1 confirms the thirteenth: the clue, item 28, goes
// and the clip opens 200 ms later onto the box, item 29.
constexpr kit::SequenceTable kColourSequence{
    .name = "fmain6_color1",
    .view = kColourView,
    .answer = strs,
    .buttonStem = "S",
    .buttons = 5,
    .handCursor = true,
    .pressGate = order_saw,
    .solvedFlag = order_clikd1,
    .confirmButton = "lock1",
    .stepButtons = true,
    .progress = "chesld",
    .usedItem = kClue,
    .openDelayMs = kOpeningDelayMs,
    .openSound = kSlide,
    .opens = kit::SequenceOpens::PlayFromFrame2,
    .reward = {"oc", kBox, puzbox_taken1},
};

}  // namespace wm::levels::level01
