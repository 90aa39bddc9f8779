// The close views zoom16 to zoom33 on the package generated from the rooms' and their own needs.
#include <gtest/gtest.h>

#include "levels/level10/tables/dial_locks.h"
#include "levels/level10/views/b/views_b_needs.h"
#include "tests/levels/level10/rig/house_rig.h"

namespace wm::test {
namespace {

using levels::level10::dialLockOf;
using levels::level10::viewSceneNeedsB;

// Plays the views from zoom16 on, with helpers that turn button numbers and wheel frames into
// clicks on clip paths. Progress made inside a view, such as wheels, pieces or lit buttons, is
// tested apart from the flags, which outlast the view. Several puzzles answer only once a flag
// from another view is set, so tests either hand that flag to continueAt or visit the other view
// first.
struct ViewsRig : HouseRig {
    ViewsRig() : HouseRig({viewSceneNeedsB}) {}
    void unlock(const char* view) {
        const auto* lock = dialLockOf(view);
        dial(lock->clip, lock->answer, lock->confirmButton);
    }
    void tapAll(const std::string& clip, std::initializer_list<int> buttons) {
        for (int b : buttons) tap(clip + "/n" + std::to_string(b));
    }
    // Frames are given for w1, w2 and so on in order, and each wheel is clicked until it shows its
    // frame. A frame the wheel cannot reach would keep the loop running for ever, so only frames
    // that exist may be passed.
    void setWheels(std::initializer_list<int> frames) {
        int w = 1;
        for (int f : frames) {
            while (frameOf("puzz16/w" + std::to_string(w)) != f) down("puzz16/b" + std::to_string(w));
            ++w;
        }
    }
    void pressDown(const std::string& path) {
        down(path);
        // Releasing takes a point and not a path, so the button is let go at the clip's own
        // centre.
        up(centre(path));
    }
    void turnRing() {
        tap("puzz16/r1");
        // Lets the turn finish, so that the frames read next are those of the ring at rest.
        run(600);
    }
};

// One piece: its wheel setting, the slot it fits (by start frame), the rotations bringing that
// slot to n6 from where the last piece left the ring.
void movePiece(ViewsRig& r, std::initializer_list<int> wheels) {
    r.setWheels(wheels);
    // The press goes to w1's hit area for each piece, even when the piece comes out of another
    // wheel, as with w2's h1 below. The hole's frame then tells which piece lies in it; frame 1 is
    // the empty hole.
    r.pressDown("puzz16/w1/hit");
}

TEST(Level10ViewsB, TheSlotsFillOneByOneAndTheRemoteComesOut) {
    ViewsRig r;
    r.continueAt("zoom16");
    // Each slot starts on the frame of its own number, so a picture can be followed round the ring
    // by its frame.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(r.frameOf("puzz16/n" + std::to_string(k)), k);
    r.turnRing();
    EXPECT_EQ(r.frameOf("puzz16/n1"), 6) << "n6's picture moves to n1";
    EXPECT_EQ(r.frameOf("puzz16/n2"), 1);
    EXPECT_FALSE(r.locked());

    // the piece that fits frame 6 (now at n1): out of w2 at 5, 5
    movePiece(r, {5, 5, 1, 1});
    EXPECT_EQ(r.frameOf("puzz16/hole"), 6);
    EXPECT_FALSE(r.at("puzz16/w2/h1")->visible());
    r.setWheels({5, 3, 5, 3});
    r.pressDown("puzz16/hole");
    // After one turn n6 shows picture 5, so the piece is refused and stays in the hole for another
    // try.
    EXPECT_EQ(r.frameOf("puzz16/hole"), 6) << "n6 does not fit it";
    for (int k = 0; k < 1; ++k) r.turnRing();  // the picture 6 from n1 comes round ... five turns
    for (int k = 0; k < 4; ++k) r.turnRing();
    // One turn before and five here make a full round of six, which brings picture 6 back to n6.
    ASSERT_EQ(r.frameOf("puzz16/n6"), 6);
    r.pressDown("puzz16/hole");
    EXPECT_EQ(r.frameOf("puzz16/n6"), 11) << "the piece out of w2's h1 shows at 11";
    EXPECT_EQ(r.frameOf("puzz16/hole"), 1);

    // that setting gives nothing more: the hole stays free for the other pieces
    r.setWheels({5, 5, 5, 3});
    r.pressDown("puzz16/w2/hit");
    EXPECT_EQ(r.frameOf("puzz16/hole"), 1);

    // the other five: each piece, then the ring turned until its slot stands at n6; each piece
    // shows its own filled picture, whatever the frame of the slot it fits
    const struct {
        // The filled frame does not follow from the slot's number: slots 1, 2 and 3 show 7, 8 and
        // 9, but slot 5 shows 10, slot 6 showed 11 and slot 4 shows 12.
        std::initializer_list<int> wheels;
        int fits;
        int filled;
    } pieces[] = {{{5, 3, 5, 1}, 1, 7}, {{5, 6, 5, 3}, 2, 8}, {{5, 3, 3, 3}, 3, 9}, {{5, 3, 6, 3}, 5, 10},
                  {{2, 3, 5, 3}, 4, 12}};
    for (const auto& p : pieces) {
        movePiece(r, p.wheels);
        r.setWheels({5, 3, 5, 3});
        // Six turns are a full round, so a picture that never comes to n6 ends in a failed check
        // and not in an endless loop.
        for (int k = 0; k < 6 && r.frameOf("puzz16/n6") != p.fits; ++k) r.turnRing();
        r.pressDown("puzz16/hole");
        EXPECT_EQ(r.frameOf("puzz16/n6"), p.filled) << "piece for " << p.fits;
    }
    EXPECT_TRUE(r.game->flag("puzzlesolved64"));
    EXPECT_TRUE(r.locked());
    r.run(1500);
    EXPECT_FALSE(r.locked());
    r.take("puzz16/mc");
    EXPECT_TRUE(r.inBar(12));
}

TEST(Level10ViewsB, TheSlotPuzzleLeftUnsolvedStartsAgain) {
    ViewsRig r;
    r.continueAt("zoom16");
    movePiece(r, {2, 1, 1, 1});
    // This setting brings out another piece, shown at frame 7; it is still in the hole when the
    // view is left.
    EXPECT_EQ(r.frameOf("puzz16/hole"), 7);
    r.go("main2");
    r.go("zoom16");
    // Nothing of the unsolved puzzle is kept: the hole is empty, the wheel is back at 1 and the
    // piece lies in its wheel again.
    EXPECT_EQ(r.frameOf("puzz16/hole"), 1);
    EXPECT_EQ(r.frameOf("puzz16/w1"), 1);
    EXPECT_TRUE(r.at("puzz16/w1/h1")->visible());
}

TEST(Level10ViewsB, TheRemotePanelTakesTheRemoteThenTheOnButtonThenTheTaps) {
    ViewsRig r;
    // puzzlesolved9 is set beforehand because the numbered buttons at the end of this test do not
    // answer without it.
    r.continueAt("zoom17", {"puzzlesolved9"}, {12});
    r.drag(12, "puzz17");
    EXPECT_TRUE(r.game->flag("remote_hit1"));
    r.run(1000);
    EXPECT_EQ(r.at("puzz17")->currentLabel(), "a2");
    EXPECT_FALSE(r.locked());
    r.tap("puzz17/onbtn");
    r.run(1000);
    EXPECT_EQ(r.frameOf("puzz17"), r.at("puzz17")->totalFrames());
    EXPECT_FALSE(r.locked());

    // The order is 2, 4, 7, 8, 9, so the third tap is wrong and the count starts again from
    // nothing.
    r.tapAll("puzz17", {2, 4, 2});
    EXPECT_EQ(r.frameOf("puzz17/arowmark"), 1) << "a wrong tap sends the marker back";
    r.tapAll("puzz17", {2, 4, 7, 8});
    // The marker stands one past the number of right taps: four taps put it on 5, and the fifth
    // solves the puzzle.
    EXPECT_EQ(r.frameOf("puzz17/arowmark"), 5);
    EXPECT_FALSE(r.game->flag("puzzlesolved11"));
    r.tapAll("puzz17", {9});
    EXPECT_TRUE(r.game->flag("puzzlesolved11"));
}

TEST(Level10ViewsB, TheTenButtonsWaitForTheArrowOfZoom15) {
    ViewsRig r;
    r.continueAt("zoom17", {"remote_hit1", "puzzlesolved10"});
    // The remote and the on button are already done here, so the missing arrow flag alone keeps n2
    // from being a button.
    EXPECT_FALSE(r.at("puzz17/n2")->buttonMode());
    r.set({"puzzlesolved9"});
    r.go("main2");
    r.go("zoom17");
    EXPECT_TRUE(r.at("puzz17/n2")->buttonMode());
}

// Half a sequence tapped, then a new game in the same run: the entry starts empty.
TEST(Level10ViewsB, TheTenButtonsEntryDoesNotOutliveItsGame) {
    ViewsRig r;
    r.continueAt("zoom17", {"remote_hit1", "puzzlesolved10", "puzzlesolved9"});
    r.tapAll("puzz17", {2, 4, 7, 8});
    r.continueAt("zoom17", {"remote_hit1", "puzzlesolved10", "puzzlesolved9"});
    // The missing fifth tap alone: it would solve the puzzle if the four taps of the earlier game
    // still counted.
    r.tapAll("puzz17", {9});
    EXPECT_FALSE(r.game->flag("puzzlesolved11"));
    r.tapAll("puzz17", {2, 4, 7, 8, 9});
    EXPECT_TRUE(r.game->flag("puzzlesolved11"));
}

TEST(Level10ViewsB, TheFiveButtonsOpenOnlyAfterTheTenAndNeverOutsideTheirView) {
    ViewsRig r;
    r.continueAt("zoom18");
    // The right order without puzzlesolved11 must do nothing, even after time has passed.
    r.tapAll("puzz18", {1, 2, 3, 4, 5});
    r.run(500);
    EXPECT_FALSE(r.game->flag("puzzlesolved12"));

    r.continueAt("zoom18", {"puzzlesolved11"});
    r.tapAll("puzz18", {1, 2, 3, 4, 5});
    EXPECT_TRUE(r.game->flag("puzzlesolved12"));
    r.go("main2");  // left within its 300 ms: nothing plays there, nothing holds input
    r.run(500);
    EXPECT_FALSE(r.locked());
    r.go("zoom18");
    // The opening never played, so the last frame shown on return comes from the flag.
    EXPECT_EQ(r.frameOf("puzz18"), r.at("puzz18")->totalFrames());
    EXPECT_FALSE(r.locked());
}

TEST(Level10ViewsB, TheCdBoxOpensThenTakesTheCd) {
    ViewsRig r;
    r.continueAt("zoom20", {}, {13});
    r.drag(13, "puzz20");
    EXPECT_TRUE(r.shows(13)) << "not before the box is open";
    r.tap("puzz20/h1");
    r.run(1000);
    EXPECT_EQ(r.at("puzz20")->currentLabel(), "a2");
    r.drag(13, "puzz20");
    EXPECT_TRUE(r.game->flag("cd_hit"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("puzz20"), r.at("puzz20")->totalFrames());
    EXPECT_FALSE(r.locked());
}

TEST(Level10ViewsB, TheLightsGoOnInTheirOrderOnceTheCdIsIn) {
    // Twelve of the buttons in the order they must be lit; a lit button stands on frame 2 and a
    // dark one on frame 1.
    const std::initializer_list<int> order = {16, 11, 15, 14, 10, 5, 2, 6, 7, 3, 8, 12};
    ViewsRig r;
    r.continueAt("zoom21");
    r.tapAll("puzz21", {16});
    EXPECT_EQ(r.frameOf("puzz21/n16"), 1) << "dark before the CD";

    r.continueAt("zoom21", {"cd_hit"});
    r.tapAll("puzz21", {16, 11, 15, 14, 10});
    EXPECT_EQ(r.frameOf("puzz21/n10"), 2);
    r.go("main2");
    r.go("zoom21");
    EXPECT_EQ(r.frameOf("puzz21/n16"), 1) << "dark again on entry";
    r.tapAll("puzz21", {5, 5});  // the next is still n5; a lit button again is wrong
    EXPECT_EQ(r.frameOf("puzz21/n5"), 1);
    // The wrong second tap on n5 has cleared the count, so the whole order is tapped again from
    // n16.
    r.tapAll("puzz21", order);
    EXPECT_TRUE(r.game->flag("puzzlesolved15"));
    EXPECT_FALSE(r.locked());
    r.run(1500);
    r.take("puzz21/mc");
    EXPECT_TRUE(r.inBar(14));
}

TEST(Level10ViewsB, TheRepairGoesStageByStage) {
    ViewsRig r;
    r.continueAt("zoom23", {}, {10, 39, 14});
    r.drag(10, "puzz23");
    // Each stage accepts only its own step: item 39 leads to a2, item 10 to a3, item 14 to a4, and
    // the tap on h1 ends the repair.
    EXPECT_TRUE(r.shows(10)) << "the tape before the copper wire goes back";
    r.drag(39, "puzz23");
    r.run(500);
    EXPECT_EQ(r.at("puzz23")->currentLabel(), "a2");
    EXPECT_FALSE(r.locked());
    r.drag(10, "puzz23");
    r.run(500);
    EXPECT_EQ(r.at("puzz23")->currentLabel(), "a3");
    r.drag(14, "puzz23");
    r.run(500);
    EXPECT_EQ(r.at("puzz23")->currentLabel(), "a4");
    EXPECT_FALSE(r.inBar(14));
    r.tap("puzz23/h1");
    r.run(500);
    EXPECT_TRUE(r.game->flag("puzzlesolved16"));
    EXPECT_EQ(r.frameOf("puzz23"), r.at("puzz23")->totalFrames());
    EXPECT_FALSE(r.locked());

    // With the first two drops known only as flags, the view must open at the third stage without
    // playing the earlier ones.
    r.continueAt("zoom23", {"copperwire_hit", "tape_hit"});
    EXPECT_EQ(r.at("puzz23")->currentLabel(), "a3");
}

TEST(Level10ViewsB, TheDoorLockSendsThePlayerToTheOpenDoor) {
    ViewsRig r;
    r.continueAt("zoom24", {"puzzlesolved16"});
    r.unlock("zoom24");
    EXPECT_TRUE(r.game->flag("puzzlesolved17"));
    // The player is moved to main2 without a click, and input must be free again on arrival.
    r.run(500);
    EXPECT_EQ(r.label(), "main2");
    EXPECT_EQ(r.frameOf("door2"), 2);
    EXPECT_FALSE(r.locked());
    r.go("zoom24");
    EXPECT_EQ(r.label(), "main2") << "every later visit leads straight back";
}

TEST(Level10ViewsB, TheLocksOfRoomFourWantTheirClues) {
    ViewsRig r;
    r.continueAt("zoom32");
    r.unlock("zoom32");
    EXPECT_FALSE(r.game->flag("puzzlesolved19"));
    r.go("main4");
    r.go("zoom31");
    // Entering zoom31 sets the clue that zoom32's lock was missing; the same answer then opens it.
    EXPECT_TRUE(r.game->flag("puzzlesolved56"));
    r.go("zoom32");
    r.unlock("zoom32");
    EXPECT_TRUE(r.game->flag("puzzlesolved19"));
    r.run(1000);
    r.take("puzz32/mc");

    r.set({"puzzlesolved37"});
    r.go("zoom33");
    r.unlock("zoom33");
    r.run(1000);
    EXPECT_FALSE(r.inBar(17)) << "the paper read goes";
    r.take("puzz33/mc");
    EXPECT_TRUE(r.inBar(18));
}

TEST(Level10ViewsB, ThePairPanelAnswersOnceTheFourViewsWereSeen) {
    ViewsRig r;
    // Three of the four clue flags; the visit to zoom29 below supplies the last, and the buttons
    // answer after that.
    r.continueAt("zoom30", {"puzzlesolved52", "puzzlesolved53", "puzzlesolved54"});
    EXPECT_FALSE(r.at("puzz30/n13")->buttonMode());
    r.go("main4");
    r.go("zoom29");
    r.go("zoom30");
    // Two pairs, 15 with 10 and 13 with 3, each light a lamp. Within a pair the order counts, as
    // the lone 3 below shows.
    r.tapAll("puzz30", {15, 10, 13, 3});
    EXPECT_EQ(r.frameOf("puzz30/b3"), 2);
    EXPECT_EQ(r.frameOf("puzz30/b1"), 2);
    r.tapAll("puzz30", {3});  // a partner first darkens them all
    EXPECT_EQ(r.frameOf("puzz30/b1"), 1);
    r.tapAll("puzz30", {16, 8, 14, 7, 13, 3});
    EXPECT_FALSE(r.game->flag("puzzlesolved18"));
    // This pair came first in the earlier try and comes last here, so the pairs may be given in
    // any order.
    r.tapAll("puzz30", {15, 10});
    EXPECT_TRUE(r.game->flag("puzzlesolved18"));
    EXPECT_TRUE(r.locked());
    r.run(1500);
    EXPECT_FALSE(r.locked());
    r.take("puzz30/mc");
    EXPECT_TRUE(r.inBar(16));
}

}  // namespace
}  // namespace wm::test
