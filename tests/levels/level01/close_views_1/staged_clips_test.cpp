// The drain of "zoom14" and the saw box of "zoom33": steps taken in their order only, and a clip
// entered with steps done shows itself at its first open stage at once.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_1/views_rig.h"

namespace wm::levels::level01::test {
namespace {

// The drain's label works as the step counter: "a" takes 16, "b" takes 6, "c" takes 5, and "d"
// offers the box. The bar starts as 6, 16, 5 in slots 1 to 3.
TEST(Drain, TakesTheCrowBarTheLanternAndTheUmbrellaOnlyInThatOrder) {
    ViewsRig rig;
    rig.startAt("zoom14", {}, {6, 16, 5});
    rig.drop(1, "fmain2_drain/f");  // the lantern first: refused, back in its slot
    EXPECT_FALSE(rig.g().flag("i6_Hit"));
    EXPECT_TRUE(rig.g().slotClip(1)->visible());
    EXPECT_EQ(rig.at("fmain2_drain")->currentLabel(), "a");

    // Slot 2 holds 16, which stage "a" accepts. The bar closes up after each use, so 6 stays in
    // slot 1 for the next drop and 5 has moved there for the last one.
    rig.drop(2, "fmain2_drain/f");
    EXPECT_TRUE(rig.g().flag("i16_Hit"));
    rig.run(500);
    EXPECT_EQ(rig.at("fmain2_drain")->currentLabel(), "b");
    EXPECT_FALSE(rig.g().inputLocked());
    rig.drop(1, "fmain2_drain/f");
    rig.run(500);
    EXPECT_EQ(rig.at("fmain2_drain")->currentLabel(), "c");
    rig.drop(1, "fmain2_drain/f");
    rig.run(500);
    EXPECT_EQ(rig.at("fmain2_drain")->currentLabel(), "d");
    EXPECT_FALSE(rig.g().inputLocked());
    EXPECT_FALSE(rig.inBar(16) || rig.inBar(6) || rig.inBar(5));
    rig.tap("fmain2_drain/oc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(17));
}

// The test runs no time after entering, so the clip has to stand at its stage already instead of
// playing up to it. The flags build up case by case; the last adds the taken flag, which hides the
// box but keeps stage "d".
TEST(Drain, EnteredWithStepsDoneItStopsAtTheFirstOpenStage) {
    struct Case {
        std::vector<const char*> flags;
        const char* stage;
        bool boxShown;
    };
    const Case cases[] = {
        {{"i16_Hit"}, "b", false},
        {{"i16_Hit", "i6_Hit"}, "c", false},
        {{"i16_Hit", "i6_Hit", "i5_Hit"}, "d", true},
        {{"i16_Hit", "i6_Hit", "i5_Hit", "holebox_taken1"}, "d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ViewsRig rig;
        rig.startAt("zoom14", c.flags);
        rt::ClipPtr drain = rig.at("fmain2_drain");
        EXPECT_EQ(drain->currentLabel(), c.stage);
        EXPECT_FALSE(drain->isPlaying());
        // The box need not exist at the stage shown; a missing child counts as not shown, so it
        // passes only where boxShown is false.
        if (rt::ClipPtr oc = rig.at("fmain2_drain/oc")) EXPECT_EQ(oc->visible(), c.boxShown);
        else EXPECT_FALSE(c.boxShown);
    }
}

// Two steps with different triggers: a drop on f leads from "a" to "b", a click on L from "b" to
// "c", and each sets its own flag before its animation has run.
TEST(SawBox, TheSawThenAClickOnTheLidGiveTheBookAndItRestoresOpen) {
    ViewsRig rig;
    rig.startAt("zoom33", {}, {26});
    rig.tap("fmain6_key2/f");  // a click before the saw opens nothing
    EXPECT_EQ(rig.at("fmain6_key2")->currentLabel(), "a");
    rig.drop(1, "fmain6_key2/f");
    EXPECT_TRUE(rig.g().flag("i26_Hit"));
    rig.run(500);
    EXPECT_EQ(rig.at("fmain6_key2")->currentLabel(), "b");
    EXPECT_FALSE(rig.g().inputLocked());
    rig.tap("fmain6_key2/L");
    EXPECT_TRUE(rig.g().flag("Lmoveclick_Lock"));
    EXPECT_EQ(rig.played("Level1_Drawer_Opening"), 1);
    EXPECT_TRUE(rig.g().inputLocked());
    rig.run(500);
    EXPECT_EQ(rig.at("fmain6_key2")->currentLabel(), "c");
    EXPECT_FALSE(rig.g().inputLocked());
    rig.tap("fmain6_key2/oc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(27));

    rig.go("main6");
    rig.go("zoom33");
    EXPECT_EQ(rig.at("fmain6_key2")->currentLabel(), "c");
    EXPECT_FALSE(rig.at("fmain6_key2/oc")->visible());
}

}  // namespace
}  // namespace wm::levels::level01::test
