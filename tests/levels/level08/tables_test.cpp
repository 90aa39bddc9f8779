// Level 8's tables and the logic of its puzzles on the kit's engines.
#include <gtest/gtest.h>

#include <string>

#include "kit/puzzles/sequence_entry.h"
#include "kit/puzzles/shuffle_memory.h"
#include "kit/puzzles/tile_swap.h"
#include "kit/puzzles/token_path.h"
#include "levels/level08/tables/dial_locks.h"
#include "levels/level08/tables/level_tables.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {
namespace {

TEST(Level08Tables, LabelsItemsAndRules) {
    int labels = 0;
    for (const kit::LabelRange& r : labelTable()) labels += r.first ? r.last - r.first + 1 : 1;
    EXPECT_EQ(labels, 53);
    EXPECT_STREQ(strInventoryObject()[21].name, "daimond");
    EXPECT_EQ(strInventoryObject().size(), 44u);
    EXPECT_EQ(dropRules().size(), 34u);
    EXPECT_EQ(closeUps().size(), 9u);
    ASSERT_NE(dialLockOf("zoom40"), nullptr);
    EXPECT_EQ(dialLockOf("zoom40")->dials, 5);
    EXPECT_EQ(dialLockOf("zoom11"), nullptr);
    // every flag a table names is saved
    auto saved = [](const char* f) {
        for (const char* s : progressFlags())
            if (std::string(s) == f) return true;
        return false;
    };
    for (const kit::DropRule& r : dropRules()) EXPECT_TRUE(saved(r.hitFlag)) << r.hitFlag;
    for (const DialLockRow& l : dialLocks()) EXPECT_TRUE(saved(l.solvedFlag)) << l.solvedFlag;
    for (size_t k = 1; k < strInventoryObject().size(); ++k)
        if (strInventoryObject()[k].takenFlag) { EXPECT_TRUE(saved(strInventoryObject()[k].takenFlag)) << k; }
}

TEST(Level08Puzzles, SequencesCountButtonsPastNine) {
    struct Case {
        const kit::SequenceTable& row;
        std::vector<std::string> taps;
        bool spelt;
    };
    const Case cases[] = {
        {sequence17(), {"n2", "n4", "n5", "n7", "n9", "n12"}, true},
        {sequence17(), {"n2", "n4", "n5", "n7", "n9", "n1"}, false},   // a prefix, not the answer
        {sequence17(), {"n2", "n4", "n5", "n7", "n9", "n11"}, false},
        {sequence19(), {"n1", "n1", "n2", "n1", "n2", "n2", "n1"}, true},
        {sequence19(), {"n1", "n2", "n2", "n1", "n2", "n2", "n1"}, false},
        {sequence4(), {"n1", "n2", "n3", "n4", "n5", "n6", "n7"}, true},
    };
    for (const Case& c : cases) {
        kit::SequenceEntry e(c.row.answer, c.row.buttonStem, c.row.longNames);
        for (const std::string& t : c.taps) e.press(t);
        EXPECT_EQ(e.spelt(), c.spelt) << c.row.name << " " << e.entered();
    }
    // past the end of the answer a tap clears the entry
    kit::SequenceEntry e(sequence17().answer, "n", true);
    for (const char* t : {"n2", "n4", "n5", "n7", "n9", "n1"}) e.press(t);
    EXPECT_EQ(e.press("n2"), kit::SequencePress::Cleared);
    EXPECT_EQ(e.entered(), "");
}

TEST(Level08Puzzles, MazeMovesBothTokensAndSolvesIn29Presses) {
    const kit::TokenPathTable& t = maze6();
    kit::TokenPath a(t.path), b(*t.second);
    EXPECT_EQ(a.at(), 7);
    EXPECT_EQ(b.at(), 43);
    // token B starts with up or down only; token A with down only
    EXPECT_FALSE(a.step(1));
    EXPECT_FALSE(b.step(2));
    for (int d : {1, 2, 2, 3, 3, 3, 3, 3, 2, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 2, 3, 3, 3, 3, 4, 1, 1, 1, 1}) {
        a.step(d);
        b.step(d);
        EXPECT_NE(a.picture(4), 2);   // the blocks are never entered
        EXPECT_NE(a.picture(16), 2);
    }
    EXPECT_TRUE(a.solved());
    EXPECT_TRUE(b.solved());
    // the goals have no way out
    for (int d = 1; d <= 4; ++d) {
        EXPECT_FALSE(a.step(d));
        EXPECT_FALSE(b.step(d));
    }
}

TEST(Level08Puzzles, MemoryCountsPairsInOrderOnly) {
    kit::ShuffleMemory m(memory34().memory);
    EXPECT_FALSE(m.attempt(3, 10, false));  // no pair counts before the brush is used
    EXPECT_FALSE(m.attempt(3, 3, true));    // one card twice
    EXPECT_FALSE(m.attempt(2, 9, true));    // face 2 before face 3
    EXPECT_TRUE(m.attempt(3, 10, true));
    EXPECT_EQ(m.next(), 2);
    EXPECT_TRUE(m.found(3));
    // a pass moves card k's face to card m[k]
    m.shuffle(memory34().memory.passes[0]);
    EXPECT_EQ(m.face(2), 1);
    EXPECT_EQ(m.face(4), 3);
    // a new game forgets what was found
    m.newGame();
    EXPECT_EQ(m.next(), 1);
    EXPECT_FALSE(m.found(3));
    EXPECT_EQ(m.face(4), 4);
}

TEST(Level08Puzzles, ColourSwapFollowsEachNodesOwnList) {
    kit::TileSwap s(colourSwap39().tiles);
    EXPECT_TRUE(s.canSwap(12, 7));
    EXPECT_FALSE(s.canSwap(7, 12));  // 7's list lacks 12
    EXPECT_FALSE(s.swap(15, 1));     // 15 links to 13 only
    EXPECT_FALSE(s.solved());
    // the route's swaps (docs/level08-route.md), first node then second
    const std::pair<int, int> route[] = {{4, 1},   {1, 2},   {14, 4},  {4, 1},   {1, 6},   {9, 5},
                                         {12, 10}, {13, 14}, {14, 9},  {13, 14}, {14, 4},  {11, 12},
                                         {7, 11},  {14, 13}, {13, 7},  {7, 3},   {8, 13},  {13, 14}};
    for (auto [a, b] : route) {
        EXPECT_NE(s.picture(a), s.picture(b)) << a << "-" << b;
        EXPECT_TRUE(s.swap(a, b)) << a << "-" << b;
    }
    EXPECT_TRUE(s.solved());
}

TEST(Level08Puzzles, TileSwapSolvesByTheRoutesSwaps) {
    kit::TileSwap s(tileSwap15().tiles);
    EXPECT_EQ(s.places(), 25);
    EXPECT_FALSE(s.solved());
    const std::pair<int, int> route[] = {{1, 3},   {3, 16},  {5, 9},   {7, 23},  {9, 14},  {12, 14},
                                         {13, 21}, {14, 24}, {16, 17}, {17, 25}, {24, 25}};
    for (auto [a, b] : route) {
        EXPECT_NE(s.picture(a), s.picture(b)) << a << "-" << b;
        s.swap(a, b);
    }
    EXPECT_TRUE(s.solved());
}

}  // namespace
}  // namespace wm::levels::level08
