// The rules of the sequence panels and of the pair-matching panel, press by press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/puzzles/pair_matching.h"
#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "kit/puzzles/sequence_entry.h"

namespace wm::levels::level02::test {
namespace {

using P = kit::SequencePress;

constexpr const char* kCardCode = "n2n3n7n5n8";
// Four n1, seven n2, two n3 and nine n4, 22 presses in all; the counts in the long test below must
// agree with it.
constexpr const char* kShelfCode = "n1n1n1n1n2n2n2n2n2n2n2n3n3n4n4n4n4n4n4n4n4n4";

// presses and results must have equal lengths, as the loop reads results[i] for each press.
struct SequenceCase {
    const char* name;
    const char* answer;
    std::vector<const char*> presses;
    std::vector<P> results;  // after each press
    const char* entered;     // at the end
};

// After each press the entry must be a beginning of the answer, or it is emptied. For n2n3n7n5n8,
// n2 gives Goes and a following n9 gives Cleared. A complete entry is kept until the next press,
// which clears it even when it is n2, the code's own first button.
TEST(SequenceEntry, EachPressKeepsClearsOrSpellsTheAnswer) {
    const SequenceCase cases[] = {
        {"the code", kCardCode, {"n2", "n3", "n7", "n5", "n8"}, {P::Goes, P::Goes, P::Goes, P::Goes, P::Spelt},
         kCardCode},
        {"a press after the answer clears it", kCardCode, {"n2", "n3", "n7", "n5", "n8", "n2"},
         {P::Goes, P::Goes, P::Goes, P::Goes, P::Spelt, P::Cleared}, ""},
        {"n10 never fits", kCardCode, {"n2", "n10"}, {P::Goes, P::Cleared}, ""},
        {"n1 first never fits", kCardCode, {"n1"}, {P::Cleared}, ""},
        // the press that clears is lost: n2 after it starts nothing new, n3 then does not follow
        {"a wrong press is lost with the entry", kCardCode, {"n2", "n9", "n3"}, {P::Goes, P::Cleared, P::Cleared}, ""},
        {"a new entry after a clear", kCardCode, {"n2", "n9", "n2", "n3"}, {P::Goes, P::Cleared, P::Goes, P::Goes},
         "n2n3"},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        kit::SequenceEntry entry{c.answer, "n"};
        for (size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(entry.press(c.presses[i]), c.results[i]) << "press " << i + 1;
        EXPECT_EQ(entry.entered(), c.entered);
    }
}

TEST(SequenceEntry, TheShelfCodeTakesTwentyTwoPressesAndAWrongLastOneClearsThemAll) {
    const int counts[] = {4, 7, 2, 9};  // n1 to n4 in turn
    kit::SequenceEntry entered{kShelfCode, "n"};
    int presses = 0;
    P last = P::Goes;
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < counts[b]; ++i, ++presses) {
            const std::string name = "n" + std::to_string(b + 1);
            // With 21 presses in, one n4 is due. The wrong n3 goes to a copy, so the real entry
            // can still be finished below.
            if (presses == 21) {
                kit::SequenceEntry wrong = entered;
                EXPECT_EQ(wrong.press("n3"), P::Cleared);
                EXPECT_EQ(wrong.entered(), "");
            }
            last = entered.press(name);
            // The last press is left to the check after the loops. ASSERT stops at the first
            // failure, since later presses would build on a wrong entry.
            if (presses < 21) {
                ASSERT_EQ(last, P::Goes) << "press " << presses + 1;
            }
        }
    EXPECT_EQ(presses, 22);
    EXPECT_EQ(last, P::Spelt);
}

struct PairCase {
    const char* name;
    std::vector<const char*> presses;
    kit::PairPress::Kind last;
    // Index into pairPanel32().groups, or -1 when the press completed no group.
    int group;  // of the last press
    // Presses still held for a partner; a match or a miss brings it to 0.
    int countAfter;
};

// Two presses that form no pair are held, because a group may have three. The third decides: in
// n6, n1, n7 the last two are a group, yet n6 is held with them, so all three miss. In n5, n5, n2
// the repeat takes a place of its own and spoils the pair n5 and n2.
TEST(PairMatching, PressesFormGroupsInAnyOrderAndThreeStraysStartAgain) {
    const PairCase cases[] = {
        {"a pair", {"n6", "n4"}, kit::PairPress::Matched, 0, 0},
        {"a pair the other way", {"n4", "n6"}, kit::PairPress::Matched, 0, 0},
        {"each pair", {"n10", "n3"}, kit::PairPress::Matched, 2, 0},
        {"the three", {"n9", "n8", "n11"}, kit::PairPress::Matched, 3, 0},
        {"two of the three wait", {"n11", "n8"}, kit::PairPress::Waits, -1, 2},
        {"no pair waits for a third", {"n6", "n1"}, kit::PairPress::Waits, -1, 2},
        {"a stray first press loses the pair after it", {"n6", "n1", "n7"}, kit::PairPress::Missed, -1, 0},
        {"a button pressed twice counts twice", {"n5", "n5", "n2"}, kit::PairPress::Missed, -1, 0},
        {"after a group the next press starts anew", {"n6", "n4", "n1", "n7"}, kit::PairPress::Matched, 1, 0},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        kit::PairMatching m{pairPanel32().groups};
        kit::PairPress r;
        for (const char* p : c.presses) r = m.press(p);
        EXPECT_EQ(r.kind, c.last);
        EXPECT_EQ(r.group, c.group);
        EXPECT_EQ(m.count(), c.countAfter);
        if (c.countAfter == 0) {
            EXPECT_EQ(m.text(), "");
        }
    }
}

}  // namespace
}  // namespace wm::levels::level02::test
