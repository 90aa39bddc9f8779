// Level 10's constant tables: what the kit is handed and the puzzles' logic on their rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kit/puzzles/ring_turn.h"
#include "kit/puzzles/sequence_entry.h"
#include "levels/level10/tables/back_frames.h"
#include "levels/level10/tables/dial_locks.h"
#include "levels/level10/tables/level_tables.h"
#include "levels/level10/tables/puzzle_rows.h"

namespace wm::levels::level10 {
namespace {

// Checks the constant tables against one another and runs two puzzle classes on their rows, with
// no scene involved. The flag list is the reference: items and drop rules name their flags as
// plain strings, and the first test looks these up in it. RingTurn is built from the ring row and
// SequenceEntry from the tap row, so a changed row shows up here as a changed click sequence.
TEST(Level10Tables, FlagsItemsAndRulesAreThoseOfTheHouse) {
    const auto flags = progressFlags();
    EXPECT_EQ(flags.size(), 138u);
    // The set drops repeated names, so a smaller size than the list's means a duplicate; the
    // lookups below use it too.
    const std::set<std::string> names(flags.begin(), flags.end());
    EXPECT_EQ(names.size(), flags.size()) << "a flag listed twice";
    for (const char* f : {"puzzlesolved426", "puzzlesolved456", "puzzlesolved70", "puzzlesolved71", "cutter_hit1"})
        EXPECT_TRUE(names.count(f)) << f;
    for (const char* f : {"puzzlesolved36", "puzzlesolved42", "puzzlesolved43", "puzzlesolved68"})
        EXPECT_FALSE(names.count(f)) << f;

    const auto items = strInventoryObject();
    ASSERT_EQ(items.size(), 41u);
    // Entry 0 is left out, so item numbers start at 1 and 41 entries give the numbers 1 to 40.
    for (size_t n = 1; n < items.size(); ++n) EXPECT_TRUE(names.count(items[n].takenFlag)) << n;
    EXPECT_STREQ(items[4].name, "Screw driver");
    EXPECT_STREQ(items[26].name, "Rod plate ");
    EXPECT_STREQ(items[27].name, "Screw driver ");

    EXPECT_EQ(closeUps().size(), 11u);
    EXPECT_EQ(consumptionRules().size(), 5u);
    // thirty hit flags, seven of them in the two sockets' groups
    int rules = 0;
    for (const kit::DropRule& r : dropRules()) {
        if (r.hitFlag) {
            EXPECT_TRUE(names.count(r.hitFlag)) << r.hitFlag;
        }
        // A rule with a socket counts once per hole and any other rule once.
        rules += r.socket ? r.socket->holes : 1;
    }
    EXPECT_EQ(rules, 30);
}

TEST(Level10Tables, BackArrowsLeadToTheRoomOfEachView) {
    const std::pair<const char*, const char*> cases[] = {
        {"zoom1", "main1"}, {"zoom7", "main1"},  {"zoom8", "main2"},   {"zoom24", "main2"}, {"zoom25", "main3"},
        {"zoom39", "main4"}, {"zoom43", "main5"}, {"zoom44", "zoom43"}, {"zoom60", "main5"}, {"zoom61", "main6"},
        {"zoom67", "main2"},
    };
    for (const auto& [view, back] : cases) EXPECT_STREQ(backFrameOf(view), back) << view;
    EXPECT_EQ(backFrameOf("zoom68"), nullptr);
    EXPECT_EQ(backFrameOf("main1"), nullptr);
    EXPECT_EQ(backFrameOf(nullptr), nullptr);
}

TEST(Level10Tables, EveryDialLockAnswerFitsItsDials) {
    for (const DialLockRow& lock : dialLocks()) {
        EXPECT_EQ(static_cast<int>(lock.answer.size()), lock.dials + 1) << lock.view;
        EXPECT_STREQ(dialLockOf(lock.view)->clip, lock.clip);
    }
    EXPECT_EQ(dialLockOf("zoom2"), nullptr);
}

std::vector<int> pictures(const kit::RingTurn& ring) {
    std::vector<int> v;
    for (int k = 1; k <= ring.places(); ++k) v.push_back(ring.picture(k));
    return v;
}

// One click from the start layout, per button.
TEST(Level10Ring, EachButtonMovesThePicturesAsTheArtShows) {
    // From the start 11, 12, 1, 2, 3, 6, 9, 8, 7, 10, 5, 4, button 1 brings the last picture to
    // the front, button 2 sends the first to the end, and button 3 swaps places 5 and 7, the 3 and
    // the 9.
    const struct {
        int button;
        std::vector<int> after;
    } cases[] = {
        {1, {4, 11, 12, 1, 2, 3, 6, 9, 8, 7, 10, 5}},
        {2, {12, 1, 2, 3, 6, 9, 8, 7, 10, 5, 4, 11}},
        {3, {11, 12, 1, 2, 9, 6, 3, 8, 7, 10, 5, 4}},
    };
    for (const auto& c : cases) {
        // A new ring per case, since each expected layout is one click from the start and not from
        // the case before.
        kit::RingTurn ring(ringPuzzle2().rings);
        ASSERT_TRUE(ring.turn(c.button));
        EXPECT_EQ(pictures(ring), c.after) << "n" << c.button;
        EXPECT_FALSE(ring.solved());
    }
    kit::RingTurn ring(ringPuzzle2().rings);
    // Numbers just outside 1 to 3 are refused with false.
    EXPECT_FALSE(ring.turn(4));
    EXPECT_FALSE(ring.turn(0));
}

// The route's solution: sixteen clicks.
TEST(Level10Ring, TheStartLayoutIsSolvedInSixteenClicks) {
    kit::RingTurn ring(ringPuzzle2().rings);
    for (int b : {2, 2, 3, 2, 2, 3, 2, 3, 1, 1, 3, 1, 3, 1, 3, 2}) ring.turn(b);
    EXPECT_TRUE(ring.solved());
}

TEST(Level10Taps, TheAnswerIsSpeltAndAWrongTapClearsTheEntry) {
    kit::SequenceEntry entry(tapSequence9().answer, "n");
    // The answer is n1, n2, n1, n1, n2, n2, so n2 is wrong as a first tap and the entry stays
    // empty.
    EXPECT_EQ(entry.press("n2"), kit::SequencePress::Cleared) << "a first tap on n2";
    for (const char* b : {"n1", "n2", "n1", "n1", "n2"}) EXPECT_EQ(entry.press(b), kit::SequencePress::Goes);
    EXPECT_EQ(entry.press("n2"), kit::SequencePress::Spelt);
    EXPECT_EQ(entry.press("n1"), kit::SequencePress::Cleared) << "past the answer's end";
}

}  // namespace
}  // namespace wm::levels::level10
