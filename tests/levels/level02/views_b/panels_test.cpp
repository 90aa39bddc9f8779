// The button panels: sequence codes behind the card slot (zoom30), on the shelf (zoom37) and
// behind the finger-print reader (zoom40); the pair matching of zoom32; the token path of zoom43.
#include <gtest/gtest.h>

#include "tests/levels/level02/views_b/views_rig.h"

namespace wm::levels::level02::test {
namespace {

// While pendrive_hit is unset, the full code stays in the entry without solving anything. The
// press after it only clears, so all five must be tapped again to set puzzlesolved38.
TEST(SequencePanels, TheCardSlotCodeWorksOnlyOnceThePenDriveIsInAndMustThenBeEnteredAgain) {
    ViewsRig rig;
    rig.startAt("zoom30", {}, {34});
    rig.drop(1, "puzz30");
    EXPECT_TRUE(rig.g().flag("accesscard_hit1"));
    rig.run(1000);
    EXPECT_FALSE(rig.g().inputLocked());

    rig.taps("puzz30", {"n2", "n3", "n7", "n5", "n8"});
    EXPECT_FALSE(rig.g().flag("puzzlesolved38"));
    EXPECT_EQ(rig.g().puzzles.code30.entry().entered(), "n2n3n7n5n8");
    rig.g().setFlag("pendrive_hit");
    rig.tap("puzz30/n2");  // one press too many clears the entry
    EXPECT_EQ(rig.g().puzzles.code30.entry().entered(), "");
    rig.taps("puzz30", {"n2", "n3", "n7", "n5", "n8"});
    EXPECT_TRUE(rig.g().flag("puzzlesolved38"));
    EXPECT_EQ(rig.label(), "main2");

    // a later entry shows the card in and the code done
    rig.go("zoom30");
    EXPECT_EQ(rig.frameOf("puzz30"), rig.at("puzz30")->totalFrames());
    // With the code solved earlier, this entry stays put and does not lead on to main2.
    EXPECT_EQ(rig.label(), "zoom30");
}

TEST(SequencePanels, TheShelfCodeGlowsEachPressAndOpensOnceItsClueWasSeen) {
    constexpr const char* kCode[] = {"n1", "n1", "n1", "n1", "n2", "n2", "n2", "n2", "n2", "n2", "n2",
                                     "n3", "n3", "n4", "n4", "n4", "n4", "n4", "n4", "n4", "n4", "n4"};
    ViewsRig rig;
    rig.startAt("zoom37");
    // All 22 taps come with no run() between them, so the glow must not hold up the next press.
    for (const char* b : kCode) rig.tap(std::string("puzz37/") + b);
    EXPECT_FALSE(rig.g().flag("puzzlesolved27"));  // zoom36 not seen
    // ASSERT guards the index below, as filters()[0] on an empty list would read past its end.
    ASSERT_EQ(rig.at("puzz37/n4")->filters().size(), 1u);
    EXPECT_EQ(rig.at("puzz37/n4")->filters()[0].color, 0xffffffu);
    rig.run(100);
    EXPECT_TRUE(rig.at("puzz37/n4")->filters().empty());

    // Entering zoom36 is enough to set puzzlesolved64, after which the same code opens the shelf.
    rig.go("zoom36");
    EXPECT_TRUE(rig.g().flag("puzzlesolved64"));
    rig.go("zoom37");
    EXPECT_EQ(rig.g().puzzles.code37.entry().entered(), "");  // leaving cleared the entry
    for (const char* b : kCode) rig.tap(std::string("puzz37/") + b);
    EXPECT_TRUE(rig.g().flag("puzzlesolved27"));
    EXPECT_FALSE(rig.g().inputLocked());
    rig.run(1000);
    rig.tap("puzz37/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(27));
}

TEST(SequencePanels, TheReaderTakesTheFingerPrintThenItsCodeAndLeadsToTheOpenDoor) {
    ViewsRig rig;
    rig.startAt("zoom40", {"puzzlesolved44"}, {44});
    rig.drop(1, "puzz40");
    EXPECT_TRUE(rig.g().flag("thumbprint_hit"));
    rig.run(1000);
    // The print alone brings the reader to a2, the stage at which the code is then entered.
    EXPECT_EQ(rig.at("puzz40")->currentLabel(), "a2");
    EXPECT_FALSE(rig.g().inputLocked());

    rig.taps("puzz40", {"n5", "n3", "n7", "n2", "n8"});
    EXPECT_TRUE(rig.g().flag("puzzlesolved33"));
    // The reader still stands at a2 150 ms after the last press; the move to main3 comes within
    // the second that follows.
    rig.run(150);
    EXPECT_EQ(rig.at("puzz40")->currentLabel(), "a2");
    rig.run(1000);
    EXPECT_EQ(rig.label(), "main3");

    // once the room has shown its door, the reader just shows itself opened
    rig.g().setFlag("puzzlesolved77");
    rig.go("zoom40");
    EXPECT_EQ(rig.at("puzz40")->currentLabel(), "a3");
    EXPECT_EQ(rig.label(), "zoom40");
}

TEST(PairPanel, FiveGroupsLightTheLampsAndOpenThePanelWithTheFile) {
    ViewsRig rig;
    rig.startAt("zoom32");
    rig.taps("puzz32", {"n6", "n4"});
    EXPECT_EQ(rig.frameOf("puzz32/s1"), 2);
    EXPECT_EQ(rig.frameOf("puzz32/k1"), 2);
    EXPECT_FALSE(rig.at("puzz32/n6")->visible());

    // n1 and n7 are a group, but n3 between them spoils it: the third press misses and the three
    // return to frame 1.
    rig.taps("puzz32", {"n1", "n3", "n7"});  // no group: every button back up, n6 and n4 stay found
    for (const char* b : {"n1", "n3", "n7"}) EXPECT_EQ(rig.frameOf(std::string("puzz32/") + b), 1) << b;
    EXPECT_EQ(rig.frameOf("puzz32/s1"), 2);

    // Four groups in a row: n9 n8 n11, n2 n5, n10 n3 and n7 n1. With n6 n4 from before they make
    // five, and the last press solves the panel.
    rig.taps("puzz32", {"n9", "n8", "n11", "n2", "n5", "n10", "n3", "n7", "n1"});
    EXPECT_TRUE(rig.g().flag("puzzlesolved55"));
    // The flag is already set, but the panel clip starts to move only within the next 200 ms.
    EXPECT_EQ(rig.frameOf("puzz32"), 1);
    rig.run(200);
    EXPECT_GT(rig.frameOf("puzz32"), 1);
    EXPECT_FALSE(rig.g().inputLocked());
    rig.run(1000);
    rig.tap("puzz32/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(23));

    // an entry to an unsolved panel starts with nothing found
    ViewsRig again;
    again.startAt("zoom32");
    // One group found and n1 still waiting; leaving must drop both.
    again.taps("puzz32", {"n6", "n4", "n1"});
    again.go("main3");
    again.go("zoom32");
    EXPECT_TRUE(again.at("puzz32/n6")->visible());
    EXPECT_EQ(again.frameOf("puzz32/s1"), 1);
    EXPECT_EQ(again.g().puzzles.pairs32.matching().count(), 0);
}

TEST(TokenPath, TheShortestWayTakesTheTokenToCellFifteenAndOpensThePanel) {
    // These fourteen moves hold only from cell 1, so the view is entered anew before they are
    // tapped; otherwise they would start from cell 3.
    constexpr const char* kWay[] = {"s2", "s4", "s2", "s2", "s2", "s4", "s4", "s4", "s1", "s1", "s3", "s1", "s1", "s4"};
    ViewsRig rig;
    rig.startAt("zoom43");
    EXPECT_EQ(rig.frameOf("puzz43/i1"), 2);
    rig.tap("puzz43/s1");  // no way from cell 1
    EXPECT_EQ(rig.frameOf("puzz43/i1"), 2);
    EXPECT_EQ(rig.g().puzzles.path43.path().at(), 1);

    // The first two moves of kWay, from cell 1 to cell 3. Frame 2 marks the cell the token stands
    // on, and the cell it left returns to frame 1.
    rig.taps("puzz43", {"s2", "s4"});
    EXPECT_EQ(rig.g().puzzles.path43.path().at(), 3);
    EXPECT_EQ(rig.frameOf("puzz43/i3"), 2);
    EXPECT_EQ(rig.frameOf("puzz43/i1"), 1);
    rig.go("main4");
    rig.go("zoom43");  // back on cell 1
    EXPECT_EQ(rig.frameOf("puzz43/i1"), 2);
    EXPECT_EQ(rig.frameOf("puzz43/i3"), 1);

    for (const char* s : kWay) rig.tap(std::string("puzz43/") + s);
    EXPECT_EQ(rig.frameOf("puzz43/i15"), 2);
    EXPECT_TRUE(rig.g().flag("puzzlesolved52"));
    // The last move sets the flag, but the panel waits: still on frame 1 after 350 ms, moving by
    // 450 ms.
    rig.run(350);
    EXPECT_EQ(rig.frameOf("puzz43"), 1);
    rig.run(100);
    EXPECT_GT(rig.frameOf("puzz43"), 1);
    rig.run(1000);
    rig.tap("puzz43/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(29));
}

}  // namespace
}  // namespace wm::levels::level02::test
