// The three puzzles' rules without clips: turns, presses and moves, solving and refusing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/puzzles/sequence_entry.h"
#include "kit/puzzles/ring_turn.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "solutions.h"

namespace wm::levels::level01 {
namespace {

// Copies the layout into a 0-based vector, so tile t's picture is at index t - 1. The ring tests
// compare against such a copy taken before the turn.
std::vector<int> pictures(const kit::RingTurn& p) {
    std::vector<int> v;
    for (int t = 1; t <= p.places(); ++t) v.push_back(p.picture(t));
    return v;
}

TEST(RingPuzzle, TurningRing1MovesEveryPictureOnePlaceAndCarriesTheSharedTiles) {
    kit::RingTurn p{kRingPuzzle.rings};
    const std::vector<int> before = pictures(p);
    p.turn(1);
    // tile 20's picture comes round to tile 1; 14 and 18, shared with ring 2, take 13's and 17's
    EXPECT_EQ(p.picture(1), before[20 - 1]);
    // before[t - 2] is the picture of tile t - 1: tile 14 reads before[12], which was tile 13's.
    for (int t = 2; t <= 20; ++t) EXPECT_EQ(p.picture(t), before[t - 2]) << "tile " << t;
    EXPECT_EQ(p.picture(14), 2);
    // These tiles lie on ring 2 alone, so a turn of ring 1 must leave them as they were.
    for (int t = 21; t <= 34; ++t) EXPECT_EQ(p.picture(t), before[t - 1]) << "tile " << t;
}

// Ring 2 does not run in tile number order: it passes 23, 14, 24 and ends 34, 18 before coming
// round to 21. The four checks below sit on those joins, where a ring walked by plain numbers
// would go wrong.
TEST(RingPuzzle, TurningRing2FollowsItsOwnOrderThroughTiles14And18) {
    kit::RingTurn p{kRingPuzzle.rings};
    const std::vector<int> before = pictures(p);
    p.turn(2);
    EXPECT_EQ(p.picture(21), before[18 - 1]);  // the last of ring 2 comes round to its first
    EXPECT_EQ(p.picture(14), before[23 - 1]);
    EXPECT_EQ(p.picture(24), before[14 - 1]);
    EXPECT_EQ(p.picture(18), before[34 - 1]);
    for (int t : {1, 13, 15, 17, 19, 20}) EXPECT_EQ(p.picture(t), before[t - 1]) << "tile " << t;
}

TEST(RingPuzzle, AFullCycleOfEitherRingComesBackAndOtherIdsTurnNothing) {
    for (int id : {1, 2}) {
        kit::RingTurn p{kRingPuzzle.rings};
        const std::vector<int> start = pictures(p);
        // One turn moves a picture one place, so as many turns as the ring has tiles bring each
        // picture home.
        for (size_t i = 0; i < p.ring(id).size(); ++i) p.turn(id);
        EXPECT_EQ(pictures(p), start) << "ring " << id;
    }
    kit::RingTurn p{kRingPuzzle.rings};
    const std::vector<int> start = pictures(p);
    for (int id : {0, 3, -1}) p.turn(id);
    EXPECT_EQ(pictures(p), start);
    // Tiles count from 1 to 34; a number just outside at either end reads as 0, which is no
    // picture.
    EXPECT_EQ(p.picture(0), 0);
    EXPECT_EQ(p.picture(35), 0);
}

TEST(RingPuzzle, SolvedOnlyOnTheGoalPicture) {
    kit::RingTurn p{kRingPuzzle.rings};
    EXPECT_FALSE(p.solved());
    for (size_t i = 0; i < test::kRingSolution.size(); ++i) {
        // Checked before each turn, so the listed solution must reach the goal on its last turn
        // and not pass through it earlier.
        EXPECT_FALSE(p.solved()) << "before turn " << i;
        p.turn(test::kRingSolution[i]);
    }
    EXPECT_TRUE(p.solved());
    p.turn(2);  // one turn more breaks it
    EXPECT_FALSE(p.solved());
    p.reset();
    // frmArr is indexed by tile number, so its element 0 is skipped to line up with the vector
    // from pictures().
    EXPECT_EQ(pictures(p), std::vector<int>(frmArr.begin() + 1, frmArr.end()));
}

TEST(ColourSequence, PressesAgainstTheAnswer) {
    struct Case {
        const char* name;
        std::vector<const char*> presses;
        kit::SequencePress last;
        // Expected text of the entry: the names of the accepted presses run together, or empty
        // once a press was wrong.
        std::string st;  // after the last press
    };
    const std::vector<const char*> answer = {"S5", "S4", "S3", "S2", "S1", "S4", "S2",
                                             "S1", "S3", "S5", "S2", "S5", "S1"};
    std::vector<const char*> fourteen = answer;
    fourteen.push_back("S1");
    // A wrong press clears the entry and is itself thrown away. In S5, S1, S4 the S1 clears, and
    // S4 is then held against the first answer, S5, so it clears again; had the S5 been kept, S4
    // would have been right. Names that match no button count as wrong presses too.
    const Case cases[] = {
        {"first right", {"S5"}, kit::SequencePress::Goes, "S5"},
        {"first wrong", {"S1"}, kit::SequencePress::Cleared, ""},
        {"5 4 4 starts over", {"S5", "S4", "S4"}, kit::SequencePress::Cleared, ""},
        {"after a wrong press the next is the first", {"S5", "S4", "S4", "S5"}, kit::SequencePress::Goes, "S5"},
        {"the wrong press is not a first press", {"S5", "S1", "S4"}, kit::SequencePress::Cleared, ""},
        {"the whole answer", answer, kit::SequencePress::Spelt, strs},
        {"a fourteenth press", fourteen, kit::SequencePress::Cleared, ""},
        {"no such button", {"S5", "S9"}, kit::SequencePress::Cleared, ""},
        {"not a button name", {"X5"}, kit::SequencePress::Cleared, ""},
    };
    for (const Case& c : cases) {
        // A new entry for each case, so presses left from one case can't count in the next.
        kit::SequenceEntry s{kColourSequence.answer, kColourSequence.buttonStem};
        kit::SequencePress last{};
        for (const char* p : c.presses) last = s.press(p);
        EXPECT_EQ(last, c.last) << c.name;
        EXPECT_EQ(s.entered(), c.st) << c.name;
        EXPECT_EQ(s.spelt(), c.st == strs) << c.name;
    }
}

// A row of cArr lists the neighbours of one place and ends at the first 0. If n is listed for p,
// then p must be listed once for n; otherwise a tile could slide one way and not back.
TEST(SlidingTiles, NeighbourTableIsSymmetricAndTheGoalUsesEveryPictureOnce) {
    for (int p = 1; p <= 16; ++p)
        for (int n : cArr[p]) {
            if (n == 0) break;
            int found = 0;
            for (int back : cArr[n]) found += back == p;
            EXPECT_EQ(found, 1) << p << " and " << n;
        }
    std::set<int> goal;
    for (int p = 1; p <= 16; ++p) goal.insert(kTileGoal[p]);
    // Sixteen different values with lowest 1 and highest 16 can only be the numbers 1 to 16, each
    // used once.
    EXPECT_EQ(goal.size(), 16u);
    EXPECT_EQ(*goal.begin(), 1);
    EXPECT_EQ(*goal.rbegin(), 16);
    EXPECT_EQ(kTileGoal[16], kSlidingTiles.tiles.empty);
}

TEST(SlidingTiles, AtTheStartOnlyTheTilesNextToPlace16Move) {
    kit::SlidingTiles s{kSlidingTiles.tiles};
    for (int p = 1; p <= 16; ++p) {
        // target() gives the empty place a tile would slide into, or 0 if it has none beside it.
        // The gap starts at 16, whose neighbours are 12, 13 and 14.
        const bool movable = p == 12 || p == 13 || p == 14;
        EXPECT_EQ(s.target(p), movable ? 16 : 0) << "place " << p;
    }
    EXPECT_EQ(s.target(0), 0);
    EXPECT_EQ(s.target(17), 0);

    // A second puzzle, so that the refused moves are compared with an untouched start layout.
    kit::SlidingTiles refused{kSlidingTiles.tiles};
    EXPECT_FALSE(refused.move(1));   // no empty neighbour
    EXPECT_FALSE(refused.move(16));  // the empty place itself
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(refused.picture(p), hfrmArr[p]);

    ASSERT_TRUE(s.move(13));
    EXPECT_EQ(s.picture(16), 14);  // place 13 started on picture 14
    EXPECT_TRUE(s.isEmpty(13));
    // The gap is now at 13, so its neighbours 8, 14 and 16 point there, while 15 is not next to
    // it.
    EXPECT_EQ(s.target(8), 13);
    EXPECT_EQ(s.target(16), 13);
    EXPECT_EQ(s.target(14), 13);
    EXPECT_EQ(s.target(15), 0);
}

TEST(SlidingTiles, SolvedOnlyOnTheGoalPicture) {
    kit::SlidingTiles s{kSlidingTiles.tiles};
    EXPECT_FALSE(s.solved());
    for (int p : test::kTileSolution) {
        EXPECT_FALSE(s.solved());
        // A refused move would leave the rest of the list meaningless, so the test stops at the
        // first one.
        ASSERT_TRUE(s.move(p)) << "place " << p;
    }
    EXPECT_TRUE(s.solved());
    // The goal has its gap at 16, so the tile at 13 can move at once and break it.
    ASSERT_TRUE(s.move(13));
    EXPECT_FALSE(s.solved());
    s.reset();
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(s.picture(p), hfrmArr[p]);
}

}  // namespace
}  // namespace wm::levels::level01
