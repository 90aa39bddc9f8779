// The wheel transfer of zoom52: its logic on the level's table, then played on the package.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/puzzles/ring_transfer.h"
#include "levels/level11/tables/wheel_transfer.h"
#include "tests/levels/level11/puzzles/script_fragment.h"
#include "tests/levels/level11/rooms/yard_rig.h"

namespace wm::test {
namespace {

using levels::level11::wheelTransfer;

// One solution: t1 to t3 turn a wheel, L and R press the transfer buttons.
const std::vector<std::string> kSolution = {"t1", "t1", "t1", "t2", "t3", "L",  "t1", "t1", "t2",
                                            "t2", "t2", "L",  "t1", "t2", "L",  "t1", "R",  "t2",
                                            "t2", "t2", "t2", "t3", "t3", "L",  "R"};

// A move is one short string: "t2" turns wheel 2, the digit read by subtracting '0', and "L"
// presses button 1. Whatever else comes in presses button 2, so a button off the table can't be
// named this way.
bool play(kit::RingTransfer& p, const std::string& move) {
    if (move[0] == 't') return p.turn(move[1] - '0');
    return p.transfer(move == "L" ? 1 : 2);
}

// Places are numbered from 1 while the vector starts at 0, so place k lands at index k - 1.
// Comparing two such snapshots shows a change anywhere on the three wheels.
std::vector<int> pictures(const kit::RingTransfer& p) {
    std::vector<int> out;
    for (int k = 1; k <= p.places(); ++k) out.push_back(p.picture(k));
    return out;
}

TEST(Level11WheelTransfer, SixTurnsBringAWheelBackAndATurnMovesEachPictureOnePlaceOn) {
    kit::RingTransfer p(wheelTransfer());
    const std::vector<int> start = pictures(p);
    for (int w = 1; w <= 3; ++w) {
        p.turn(w);
        // The wheels lie one after another in the numbering, six places each, so this gives 1, 7
        // and 13 for wheels 1, 2 and 3.
        const int first = 6 * (w - 1) + 1;
        EXPECT_EQ(p.picture(first), 6) << "wheel " << w << ": place 6's picture comes round to place 1";
        EXPECT_EQ(p.picture(first + 1), 1) << "wheel " << w;
        // Five more turns make six with the one above. That restores the start, which the next
        // wheel's checks also rely on.
        for (int k = 2; k <= 6; ++k) p.turn(w);
        EXPECT_EQ(pictures(p), start) << "wheel " << w;
    }
    // Wheel numbers run from 1 to 3, and a turn outside them is refused with false.
    EXPECT_FALSE(p.turn(4));
    EXPECT_FALSE(p.turn(0));
}

TEST(Level11WheelTransfer, APressFillsOnlyOnAPairOfItsTable) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string press;
        bool changes;
    };
    // at the start i3 shows 3 and i12 6, i18 6 and i9 3
    const std::vector<std::string> t2x5 = {"t2", "t2", "t2", "t2", "t2"};
    // The first list is taken by value, so t2x5 stays at five turns for the other rows that build
    // on it.
    auto then = [](std::vector<std::string> a, std::initializer_list<const char*> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Each turn lowers the number at a fixed place by one, wrapping from 1 to 6. Five turns of
    // wheel 2 take i12 from 6 to 1, giving the left button 3 over 1. With two turns of wheel 2 and
    // three of wheel 3, i9 goes from 3 to 1 and i18 from 6 to 3, the same pair under the right
    // button. Five turns of wheel 2 and one of wheel 3 give i18 5 and i9 4.
    const Case cases[] = {
        {"left at the start: 3 over 6 is no pair", {}, "L", false},
        {"right at the start: 6 over 3 is no pair", {}, "R", false},
        {"left, 3 over 1", t2x5, "L", true},
        {"right, 3 over 1: a pair of the left button", {"t2", "t2", "t3", "t3", "t3"}, "R", false},
        {"left again on the segments it has just emptied and filled", then(t2x5, {"L"}), "L", false},
        {"left, the emptied segment over a fresh one", then(t2x5, {"L", "t2"}), "L", false},
        {"right, 5 over 4", then(t2x5, {"t3"}), "R", true},
        {"a button off the table", {}, "3", false},
    };
    for (const Case& c : cases) {
        kit::RingTransfer p(wheelTransfer());
        for (const std::string& m : c.before) play(p, m);
        // Taken after the preparing moves, so only the press under test can make the difference.
        const std::vector<int> before = pictures(p);
        // Button 3 goes straight to transfer, because play would turn "3" into the right button.
        const bool done = c.press == "3" ? p.transfer(3) : play(p, c.press);
        EXPECT_EQ(done, c.changes) << c.what;
        // The returned bool and the board must agree: a refused press leaves all places as they
        // were.
        EXPECT_EQ(pictures(p) != before, c.changes) << c.what;
        EXPECT_FALSE(p.solved()) << c.what;
    }
}

// The solution holds 19 turns and six presses, the last move being the sixth press. Checking
// before each move that the board is unsolved therefore pins the solve to that press.
TEST(Level11WheelTransfer, TheSixthFillSolvesAndEveryOuterSegmentUsedIsEmptied) {
    kit::RingTransfer p(wheelTransfer());
    int fills = 0;
    for (const std::string& m : kSolution) {
        ASSERT_FALSE(p.solved()) << "solved before the sixth fill";
        if (m[0] != 't') {
            // A fatal check, since the later turns only line up pairs if all earlier fills
            // happened.
            ASSERT_TRUE(play(p, m)) << "fill " << fills + 1 << " matched no row";
            ++fills;
        } else {
            play(p, m);
        }
    }
    EXPECT_EQ(fills, 6);
    EXPECT_TRUE(p.solved());
    int emptied = 0;
    // Places 1 to 6 and 13 to 18 are the two outer wheels, and picture 7 is an emptied segment.
    // The four left presses empty one segment each on wheel 1 and the two right presses one each
    // on wheel 3, which makes six.
    for (int k : {1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18}) emptied += p.picture(k) == 7;
    EXPECT_EQ(emptied, 6);
}

// --- on the package

std::string path(const std::string& child) { return "puzzle_clip2/" + child; }

// Wheels turn on a tap of n1 to n3, while the transfer buttons act on the press itself. The
// closing tick lets the turn's tweens end before the next move.
void playOn(YardRig& r, const std::string& move) {
    if (move[0] == 't')
        r.tap(path("n") + move[1]);
    else
        r.down(path(move == "L" ? "left_btn" : "right_btn"));
    r.tick();
}

TEST(Level11WheelTransferView, TheSymbolUncoversTheWheelsAndTheSolveGoesBackToTheOfficeUnderTheLock) {
    YardRig r;
    r.continueAt("zoom52", {36});
    ASSERT_EQ(r.frameOf("puzzle_clip2"), 1);
    r.drag(36, "puzzle_clip2");
    EXPECT_TRUE(r.game->flag("i36_hit"));
    EXPECT_FALSE(r.inBar(36));
    EXPECT_FALSE(r.locked()) << "the symbol's rule takes no lock";
    r.tick();
    ASSERT_EQ(r.frameOf("puzzle_clip2"), 2);
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(r.frameOf(path("i" + std::to_string(k))), (k - 1) % 6 + 1) << k;

    // The resting position of i1 is kept to show that the turns' tweens bring the clip back
    // exactly.
    const rt::Point home = {r.at(path("i1"))->x(), r.at(path("i1"))->y()};
    for (const std::string& m : kSolution) {
        ASSERT_FALSE(r.game->flag("puzzlesolved46"));
        playOn(r, m);
    }
    EXPECT_TRUE(r.game->flag("puzzlesolved46"));
    EXPECT_TRUE(r.locked());
    EXPECT_EQ(r.at(path("i1"))->x(), home.x);
    EXPECT_EQ(r.at(path("i1"))->y(), home.y);
    // By the solve all six segments of the middle wheel have been filled, and filled segments show
    // frames from 7 up.
    for (int k = 7; k <= 12; ++k) EXPECT_GE(r.frameOf(path("i" + std::to_string(k))), 7) << k;
    // The solved board stays in view at first: the return to the office falls between 250 and 350
    // on the run clock, and the lock is released with it.
    r.run(250);
    EXPECT_EQ(r.label(), "zoom52");
    r.run(100);
    EXPECT_EQ(r.label(), "main5");
    EXPECT_FALSE(r.locked());

    EXPECT_EQ(r.frameOf("puzzle_clip2"), r.at("puzzle_clip2")->totalFrames());
    r.tap("zoom52");
    r.tick();
    EXPECT_EQ(r.label(), "main5") << "the solved puzzle's view no longer opens";
    r.tap("puzzle_clip2/obj37");
    r.run(3000);
    EXPECT_TRUE(r.inBar(37));
}

TEST(Level11WheelTransferView, TheBackArrowDuringATurnLeavesNothingDisplacedAndTheWheelsStartAgain) {
    YardRig r;
    r.continueAt("zoom52", {}, {"i36_hit"});
    ASSERT_EQ(r.frameOf("puzzle_clip2"), 2) << "the symbol stays in place";
    const rt::Point home = {r.at(path("i1"))->x(), r.at(path("i1"))->y()};
    // Five turns bring 1 to i12 against the 3 at i3, so the press fills and both segments show 7.
    // This gives the view a changed board to leave behind.
    for (int k = 0; k < 5; ++k) playOn(r, "t2");
    playOn(r, "L");
    EXPECT_EQ(r.frameOf(path("i12")), 7);
    EXPECT_EQ(r.frameOf(path("i3")), 7);
    r.tap(path("n1"));  // its tweens end on the next tick, after the view is left
    r.tap("downbtn");
    r.run(100);
    ASSERT_EQ(r.label(), "main5");
    r.tap("zoom52");
    r.run(100);
    ASSERT_EQ(r.label(), "zoom52");
    ASSERT_EQ(r.frameOf("puzzle_clip2"), 2);
    // Both the turns and the fill are gone: the board is dealt anew on entry, not kept from the
    // last visit.
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(r.frameOf(path("i" + std::to_string(k))), (k - 1) % 6 + 1) << k;
    EXPECT_EQ(r.at(path("i1"))->x(), home.x);
    EXPECT_EQ(r.at(path("i1"))->y(), home.y);
    // the counter starts afresh: one tap turns the wheel once
    playOn(r, "t1");
    // One turn puts picture 6 on i1 and 1 on i2. A tap left over from the earlier visit would make
    // it two turns, showing 5 and 6.
    EXPECT_EQ(r.frameOf(path("i1")), 6);
    EXPECT_EQ(r.frameOf(path("i2")), 1);
    EXPECT_EQ(r.at(path("i1"))->x(), home.x);
}

TEST(Level11WheelTransferView, ThePlayScriptPiecePlaysFromTheOffice) {
    YardRig r;
    r.continueAt("main5", {36});
    playScriptPiece(r, "wheels_transferred.txt");
    EXPECT_TRUE(r.game->flag("puzzlesolved46"));
    EXPECT_TRUE(r.inBar(37));
}

}  // namespace
}  // namespace wm::test
