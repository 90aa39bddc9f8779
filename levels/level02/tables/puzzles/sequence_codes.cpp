// The sequence-button panels: behind the card slot of zoom30, on the shelf of zoom37 (its clue is
// the view zoom36) and behind the finger-print reader of zoom40. None of them plays a sound or
// takes the input lock.
#include "levels/level02/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level02 {

namespace {
constexpr rt::GlowFilter kPressGlow{.color = 0xffffff, .inner = false};
}  // namespace

// Opens the door: the level clip goes to "main2", where it shows open.
const kit::SequenceTable& cardSlotCode() {
    static constexpr kit::SequenceTable kTable{
        .name = "puzz30",
        .view = "zoom30",
        .answer = "n2n3n7n5n8",
        .buttonStem = "n",
        .buttons = 10,
        .handCursor = false,
        .solveGate = "pendrive_hit",
        .solvedFlag = "puzzlesolved38",
        .stepButtons = false,
        .opens = kit::SequenceOpens::GoToRoom,
        .goesTo = "main2",
    };
    return kTable;
}

// n1 four times, n2 seven times, n3 twice, n4 nine times; the saving box, item 27, lies behind.
const kit::SequenceTable& shelfCode() {
    static constexpr kit::SequenceTable kTable{
        .name = "puzz37",
        .view = "zoom37",
        .answer = "n1n1n1n1n2n2n2n2n2n2n2n3n3n4n4n4n4n4n4n4n4n4",
        .buttonStem = "n",
        .buttons = 4,
        .handCursor = true,
        .solveGate = "puzzlesolved64",
        .solvedFlag = "puzzlesolved27",
        .stepButtons = false,
        .glowMs = 100,
        .glow = kPressGlow,
        .opens = kit::SequenceOpens::PlayFromFrame2,
        .reward = {"mc", 27, "brownpig", 2},
    };
    return kTable;
}

// 200 ms after the code the reader plays on from its stage "a2".
const kit::SequenceTable& readerCode() {
    static constexpr kit::SequenceTable kTable{
        .name = "puzz40",
        .view = "zoom40",
        .answer = "n5n3n7n2n8",
        .buttonStem = "n",
        .buttons = 10,
        .handCursor = true,
        .solveGate = "puzzlesolved44",
        .solvedFlag = "puzzlesolved33",
        .stepButtons = false,
        .glowMs = 100,
        .glow = kPressGlow,
        .openDelayMs = 200,
        .opens = kit::SequenceOpens::PlayFromStage,
        .goesTo = "a2",
    };
    return kTable;
}

}  // namespace wm::levels::level02
