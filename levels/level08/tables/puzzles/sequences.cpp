// The three rows of sequence buttons and the keypad. Every tap clicks; a tap that does not fit
// the answer at its place clears the entry. A spelt answer opens only once its gate flag is set;
// before that it stands silently and the next tap clears it.
#include "levels/level08/tables/level_tables.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {

namespace {

constexpr kit::SequenceTable row(const char* name, const char* view, const char* answer, int buttons, const char* gate,
                                 const char* solved, int usedItem, int reward, const char* taken) {
    return {.name = name, .view = view, .answer = answer, .buttonStem = "n", .buttons = buttons, .handCursor = true,
            .solveGate = gate, .solvedFlag = solved, .stepButtons = false, .usedItem = usedItem, .openSound = kSlide,
            .opens = kit::SequenceOpens::PlayFromFrame2, .reward = {"obj1", reward, taken}, .pressSound = kClick,
            .longNames = true};
}

}  // namespace

const kit::SequenceTable& sequence4() {
    static constexpr kit::SequenceTable kTable =
        row("m1zoom4", "zoom4", "n1n2n3n4n5n6n7", 7, "paper3_clicked", "puz8_Corrected", 29, 5, "shape2_taken");
    return kTable;
}

// Its buttons light as they are tapped, all go out at a wrong tap, and count only once the
// button of "zoom9" is in.
const kit::SequenceTable& sequence17() {
    static constexpr kit::SequenceTable kTable = [] {
        kit::SequenceTable t = row("m2zoom17", "zoom17", "n2n4n5n7n9n12", 12, nullptr, "puz10_Corrected", 0, 11,
                                   "cable_taken");
        t.pressGate = "i30_hit";
        t.stepButtons = true;
        return t;
    }();
    return kTable;
}

const kit::SequenceTable& sequence19() {
    static constexpr kit::SequenceTable kTable =
        row("m2zoom19", "zoom19", "n1n1n2n1n2n2n1", 2, "sticker_clicked", "puz11_Corrected", 22, 13, "kittar_taken");
    return kTable;
}

const kit::KeypadTable& keypad10() {
    static constexpr kit::KeypadTable kTable{
        .name = "m1zoom11", .keyStem = "n", .enterKey = "k", .clearKey = "c", .display = "txtbox",
        .code = "47652", .gate = "clue_saw4", .solvedFlag = "puz9_Corrected", .pressSound = kClick,
        .usedItem = 24, .openLabel = "p1", .reward = {}};
    return kTable;
}

}  // namespace wm::levels::level08
