// The close views zoom35 to zoom58: the keypad and its code, the six-stage box, a lock behind its
// cover and the circle socket.
#include <gtest/gtest.h>

#include "levels/level11/tables/keypad.h"
#include "yard_rig.h"

namespace wm::test {
namespace {

// The keys are named q1 to q10, with zero on q10: '7' taps q7 and '0' taps q10.
void typeCode(YardRig& r, const std::string& code) {
    for (char c : code) r.tap("computer/q" + std::to_string(c == '0' ? 10 : c - '0'));
}

// Three entries are tried: the right code without puzzlesolved11, the code with one digit too
// many, and the right code after a reset. Only the last one counts.
TEST(Level11OfficeViews, TheKeypadTakesItsCodeOnlyOnceTheDarkBoxWasSeenLit) {
    const std::string code = levels::level11::kKeypadCodeDefault;
    YardRig r;
    r.continueAt("zoom50", {});
    r.tap("computer/k1");
    ASSERT_EQ(r.frameOf("computer"), 2);
    typeCode(r, code);
    EXPECT_EQ(r.at("computer/txt1")->text(), code);
    r.tap("computer/entr");
    EXPECT_FALSE(r.game->flag("puzzlesolved40")) << "the dark box not seen yet";

    // Set by hand here; in play, entering zoom49 sets it. The refused entry has not cleared the
    // display, so the next digit is the eleventh.
    r.game->setFlag("puzzlesolved11");
    r.tap("computer/q1");  // eleven digits show ten and never match
    EXPECT_EQ(r.at("computer/txt1")->text(), code);
    r.tap("computer/entr");
    // The display still reads like the code, yet the entry is refused, so the match depends on
    // what was typed and not on the text shown.
    EXPECT_FALSE(r.game->flag("puzzlesolved40"));
    r.tap("computer/reset1");
    EXPECT_EQ(r.at("computer/txt1")->text(), "");
    typeCode(r, code);
    r.tap("computer/entr");
    EXPECT_TRUE(r.game->flag("puzzlesolved40"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("computer"), r.at("computer")->totalFrames());
}

// The box rests at a labelled stage after each step: item 33 leads to a2, item 34 to a3, the knob
// to a4, the dials to a5. Each step is accepted only at its own stage.
TEST(Level11OfficeViews, TheSixStageBoxGoesThroughItsStepsAndSendsThePlayerBackUntilTheDarkBox) {
    YardRig r;
    r.continueAt("zoom48", {33, 34});
    r.drag(34, "box4");
    EXPECT_FALSE(r.game->flag("i34_hit")) << "not before the screwdriver";
    r.drag(33, "box4");
    r.run(1000);
    EXPECT_EQ(r.at("box4")->currentLabel(), "a2");
    r.drag(34, "box4");
    r.run(1000);
    ASSERT_EQ(r.at("box4")->currentLabel(), "a3");
    r.down("box4/k1");
    EXPECT_FALSE(r.game->flag("puzzlesolved9")) << "the knob waits for the lightgear to be taken";
    r.tap("box4/obj35");
    r.run(3000);
    ASSERT_TRUE(r.inBar(35));
    r.down("box4/k1");
    EXPECT_TRUE(r.game->flag("puzzlesolved9"));
    r.run(1000);
    ASSERT_EQ(r.at("box4")->currentLabel(), "a4");
    // All four dials have to show 2, and the solve is checked as each turns, so the fourth one
    // sets the flag.
    for (int k = 1; k <= 4; ++k) r.turnTo("box4/q" + std::to_string(k), 2);
    EXPECT_TRUE(r.game->flag("puzzlesolved10")) << "no confirm button: the last dial opens it";
    r.run(1000);
    EXPECT_EQ(r.at("box4")->currentLabel(), "a5");
    // Item 35 finishes the box's own steps, but puzzlesolved11 is still missing, so the player is
    // sent to main5.
    r.drag(35, "box4");
    r.run(1000);
    EXPECT_EQ(r.label(), "main5");

    // Entering zoom49 sets the missing flag. From then on zoom48 can be stayed in, and the box
    // shows a6.
    r.go("zoom49");
    EXPECT_TRUE(r.game->flag("puzzlesolved11"));
    r.go("zoom48");
    r.run(100);
    EXPECT_EQ(r.label(), "zoom48");
    EXPECT_EQ(r.at("box4")->currentLabel(), "a6");
}

// The four items are in the bar while the dials are set to 4, 3, 1, 2, and opening the lock takes
// all of them out at once.
TEST(Level11OfficeViews, TheCoverLockTakesThePaperWeightsOutWhenItOpens) {
    YardRig r;
    r.continueAt("zoom45", {29, 30, 31, 32}, {"puzzlesolved23"});
    r.tap("num_clip5");
    r.run(1000);
    ASSERT_EQ(r.frameOf("num_clip5"), 2);
    const int answer[] = {4, 3, 1, 2};
    for (int k = 1; k <= 4; ++k) r.turnTo("num_clip5/q" + std::to_string(k), answer[k - 1]);
    r.tap("num_clip5/lock3");
    EXPECT_TRUE(r.game->flag("puzzlesolved5"));
    r.run(1000);
    for (int p = 29; p <= 32; ++p) EXPECT_FALSE(r.inBar(p)) << p;
}

// The first piece sets only circle_hit1 and leaves input free for the second. The pair sets
// puzzlesolved22, which plays the box open to obj28.
TEST(Level11OfficeViews, TheTwoPiecesFillTheCircleSocketAndOpenItsBox) {
    YardRig r;
    r.continueAt("zoom39", {61, 51});
    r.drag(61, "box3");
    EXPECT_TRUE(r.game->flag("circle_hit1"));
    EXPECT_FALSE(r.locked());
    r.run(500);
    r.drag(51, "box3");
    EXPECT_TRUE(r.game->flag("puzzlesolved22"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("box3"), r.at("box3")->totalFrames());
    r.tap("box3/obj28");
    r.run(3000);
    EXPECT_TRUE(r.inBar(28));
}

// A cover opened on one visit and left with its lock unsolved stands open on the next, its dials
// armed, so the lock can still be reached.
TEST(Level11OfficeViews, ACoverOpenedOnAnEarlierVisitStandsOpenWithItsDialsArmed) {
    struct Case {
        const char* view;
        const char* room;
        const char* clip;
        const char* firstDial;
    };
    // Each row gives the lock's view, the room to step back to, the cover clip and one dial to
    // try.
    const Case cases[] = {
        {"zoom5", "main1", "num_clip1", "num_clip1/N1"},
        {"zoom45", "main5", "num_clip5", "num_clip5/q1"},
        {"zoom47", "main5", "num_clip6", "num_clip6/q1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        YardRig r;
        r.continueAt(c.view, {});
        r.tap(c.clip);
        r.run(1000);
        ASSERT_EQ(r.frameOf(c.clip), 2);
        r.go(c.room);
        r.go(c.view);
        r.run(100);
        EXPECT_EQ(r.frameOf(c.clip), 2);
        EXPECT_FALSE(r.locked());
        // The dial's frame is read first, so the check asks only that a tap changes it, whatever
        // position the dial rests at.
        const int before = r.frameOf(c.firstDial);
        r.tap(c.firstDial);
        EXPECT_NE(r.frameOf(c.firstDial), before) << "the dials take taps";
    }
}

}  // namespace
}  // namespace wm::test
