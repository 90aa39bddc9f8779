// The kit's table-read scene engines on rows of a test's own: stateful clips, pick-ups, clue views
// and text boxes, on level 1's test package (main1: clickA and clickB open on their hit area f,
// lockB is a lock clip of six frames with a confirm button Lock1, pickA a lone hotspot).
#include <gtest/gtest.h>

#include "kit/scene/clue_views.h"
#include "kit/scene/doors.h"
#include "kit/scene/hint_button.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

using kit::Opens;

constexpr int kBox = 17;  // its taken flag is holebox_taken1

// Opens its clip on a click, sets a clue and offers what lay inside, in f.
constexpr kit::StatefulClip kOpener[] = {
    {.view = "main1", .back = "main2", .clip = "clickA", .opens = Opens::ByClick, .doneFlag = "postclick_squre",
     .clickArea = "f", .setsFlag = "Clue6_Saw", .rewards = {{{"f", kBox}}}},
};
// Opened by a drop (the test plays it), it goes back to a room half a second later, once a flag
// is set, and only from its own view.
constexpr kit::StatefulClip kReturning[] = {
    {.view = "main1", .clip = "clickB", .doneFlag = "i18_Hit",
     .returnTo = {.room = "main2", .onceSet = "Clue1_Saw", .delayMs = 500}},
};
// A clip of one frame.
constexpr kit::StatefulClip kOneFrame[] = {
    {.view = "main1", .clip = "pickA", .opens = Opens::ByClick, .doneFlag = "postclick_squre", .setsFlag = "Clue6_Saw"},
};

struct Rig : KitRig {
    // The level's handler of "main1" runs bind on each entry.
    explicit Rig(std::function<void(kit::GameMc&)> bind) {
        open();
        spy->onScene = [bind](kit::GameMc& g, const std::string& label) {
            if (label == "main1") bind(g);
        };
        newGame();
    }
    void reenter() {
        go("main2");
        go("main1");
    }
};

TEST(StatefulViews, AClickOpensTheClipWhoseLastFrameGivesInputBackRecordsAndOffersAndWhichThenStaysOpen) {
    const kit::StatefulClips set{.rows = kOpener};
    Rig rig([&set](kit::GameMc& g) { kit::enterStatefulView(g, set, "main1"); });
    rt::ClipPtr clip = rig.at("clickA");
    EXPECT_EQ(rig.game->backFrame, "main2");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(rig.game->flag("Clue6_Saw"));

    rig.tap("clickA/f");
    rig.run(1000);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_TRUE(rig.game->flag("postclick_squre"));
    EXPECT_TRUE(rig.game->flag("Clue6_Saw"));
    EXPECT_FALSE(rig.locked());
    EXPECT_TRUE(rig.at("clickA/f")->visible());  // offered

    rig.reenter();
    EXPECT_EQ(rig.at("clickA")->currentFrame(), rig.at("clickA")->totalFrames()) << "restored from its flag";
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

TEST(StatefulViews, TheReturnToARoomWaitsForItsFlagAndItsDelayAndIsDroppedOnceThePlayerLeft) {
    const kit::StatefulClips set{.rows = kReturning};
    Rig rig([&set](kit::GameMc& g) { kit::enterStatefulView(g, set, "main1"); });
    rig.at("clickB")->gotoAndPlay(2);
    rig.run(1000);
    EXPECT_EQ(rig.label(), "main1") << "its flag is not set";

    rig.game->setFlag("i18_Hit");  // as the drop rule does
    rig.game->setFlag("Clue1_Saw");
    rig.reenter();  // done: its last frame at once
    EXPECT_EQ(rig.label(), "main1");
    rig.run(600);
    EXPECT_EQ(rig.label(), "main2");

    rig.go("main1");
    rig.go("main7");  // left before the delay ran out
    rig.run(600);
    EXPECT_EQ(rig.label(), "main7");
}

TEST(StatefulViews, AClipOfOneFrameRunsBothStepsOrOnlyItsLastAsTheSetSays) {
    for (bool both : {true, false}) {
        SCOPED_TRACE(both);
        const kit::StatefulClips set{.rows = kOneFrame, .oneFrameRunsBoth = both};
        Rig rig([&set](kit::GameMc& g) { kit::enterStatefulView(g, set, "main1"); });
        EXPECT_TRUE(rig.game->flag("Clue6_Saw"));                 // the last step ran
        EXPECT_EQ(rig.at("pickA")->buttonMode(), both);           // the first armed its click
    }
}

// zoom14's drain: stages a to d, with their transitions a1 to c1 and a hit area f.
void ownStageStep(kit::GameMc& g, const rt::ClipPtr&) { g.setFlag("Clue8_Saw"); }
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom14", .back = "main2", .clip = "fmain2_drain",
     .stages = {{{.label = "a", .doneFlag = "i16_Hit"},
                 {.label = "b", .doneFlag = "i6_Hit", .opens = Opens::ByClick, .clickArea = "f", .openLabel = "b1"},
                 {.label = "c", .ownStep = ownStageStep},
                 {.label = "d", .setsFlag = "Clue9_Saw"}}}},
};

TEST(StagedViews, DoneStagesGoOnAtOnceAndTheFirstWaitingOneArmsWhatPlaysItOn) {
    KitRig rig;
    rig.open();
    const kit::StagedClips set{.rows = kStaged};
    rig.spy->onScene = [&set](kit::GameMc& g, const std::string& label) { kit::enterStagedView(g, set, label); };
    rig.newGame();
    rig.game->setFlag("i16_Hit");
    rig.tap("zoom14");
    rt::ClipPtr drain = rig.at("fmain2_drain");
    EXPECT_EQ(rig.game->backFrame, "main2");
    EXPECT_EQ(drain->currentLabel(), "b");
    rig.tap("fmain2_drain/f");
    rig.run(1000);
    EXPECT_TRUE(rig.game->flag("i6_Hit"));
    EXPECT_EQ(drain->currentLabel(), "c");
    EXPECT_TRUE(rig.game->flag("Clue8_Saw")) << "its own step ran, and it waits there";
    EXPECT_FALSE(rig.game->flag("Clue9_Saw"));
    EXPECT_FALSE(rig.locked());
}

// Stages on frames with no stage label: frame 1 (where "a" stands too) and the last frame, 12.
constexpr kit::StagedClip kFrameStaged[] = {
    {.view = "zoom14", .clip = "fmain2_drain",
     .stages = {{{.frame = 1, .doneFlag = "i16_Hit"},
                 {.label = "b", .doneFlag = "i6_Hit"},
                 {.frame = kit::kLastFrameStage, .setsFlag = "Clue9_Saw"}}}},
};

TEST(StagedViews, StagesOnTheFirstAndLastFramesRestoreAndActAsLabelledOnesDo) {
    struct Case {
        std::vector<const char*> done;
        int frame;
        bool last;
    };
    const Case cases[] = {{{}, 1, false}, {{"i16_Hit"}, 4, false}, {{"i16_Hit", "i6_Hit"}, 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        KitRig rig;
        rig.open();
        const kit::StagedClips set{.rows = kFrameStaged};
        rig.spy->onScene = [&set](kit::GameMc& g, const std::string& label) { kit::enterStagedView(g, set, label); };
        rig.newGame();
        for (const char* f : c.done) rig.game->setFlag(f);
        rig.tap("zoom14");
        EXPECT_EQ(rig.frameOf("fmain2_drain"), c.frame);
        EXPECT_EQ(rig.game->flag("Clue9_Saw"), c.last) << "the last frame's stage acts there";
    }
    KitRig rig;  // played on, the clip stops at the next stage, there input comes back
    rig.open();
    const kit::StagedClips set{.rows = kFrameStaged};
    rig.spy->onScene = [&set](kit::GameMc& g, const std::string& label) { kit::enterStagedView(g, set, label); };
    rig.newGame();
    rig.tap("zoom14");
    rig.game->enablefalse();
    rig.at("fmain2_drain")->gotoAndPlay("a1");
    rig.run(1000);
    EXPECT_EQ(rig.frameOf("fmain2_drain"), 4);
    EXPECT_FALSE(rig.locked());
}

// clickA opens on a click; clickB opens in front of the player, locked and after a delay, once
// its trigger is set, and records that it did once open.
constexpr kit::Door kDoors[] = {
    {.room = "main1", .clip = "clickA", .openedFlag = "fmain7_BDoor1_open1", .openFrame = 3, .opensOnClick = true,
     .sound = "opensnd"},
    {.room = "main1", .clip = "clickB", .openedFlag = "main2_door_open", .shutHotspot = "f",
     .shutHotspotUntilTriggered = true, .openHotspot = "f", .trigger = "i18_Hit", .locksInput = true, .delayMs = 200},
};

TEST(Doors, ADoorOpensOnAClickOrInFrontOfThePlayerOnceTriggeredAndThenStandsOpen) {
    const kit::Doors set{.rows = kDoors};
    Rig rig([&set](kit::GameMc& g) { kit::enterDoors(g, set, "main1"); });
    rt::ClipPtr clickB = rig.at("clickB");
    EXPECT_TRUE(rig.at("clickB/f")->buttonMode()) << "the shut door's hotspot";
    rig.tap("clickA");
    EXPECT_EQ(rig.at("clickA")->currentFrame(), 3);
    EXPECT_TRUE(rig.game->flag("fmain7_BDoor1_open1"));
    EXPECT_EQ(rig.played("opensnd"), 1);
    rig.tap("clickA");
    EXPECT_EQ(rig.played("opensnd"), 1) << "opened for good";

    rig.game->setFlag("i18_Hit");
    rig.reenter();
    EXPECT_TRUE(rig.locked());
    EXPECT_EQ(rig.at("clickB")->currentFrame(), 1);
    rig.run(1000);
    EXPECT_EQ(rig.at("clickB")->currentFrame(), rig.at("clickB")->totalFrames());
    EXPECT_FALSE(rig.locked());
    EXPECT_TRUE(rig.game->flag("main2_door_open"));
    EXPECT_EQ(rig.at("clickA")->currentFrame(), 3) << "stands open";
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

TEST(PickupViews, TheClipOrItsChildIsOfferedUntilTaken) {
    constexpr kit::PickupView kRows[] = {
        {.view = "main1", .back = "main2", .clip = "pickA", .picture = kBox, .child = nullptr},
        {.view = "main1", .clip = "clickA", .picture = 18, .takenFlag = "key_taken1", .child = "f"},
    };
    Rig rig([&](kit::GameMc& g) { kit::enterPickupView(g, kRows, "main1"); });
    EXPECT_EQ(rig.game->backFrame, "main2");
    EXPECT_TRUE(rig.at("pickA")->visible());
    rig.tap("pickA");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("holebox_taken1")) << "under the item table's taken flag";
    EXPECT_TRUE(rig.inBar(kBox));
    rig.reenter();
    EXPECT_FALSE(rig.at("pickA")->visible());
    EXPECT_TRUE(rig.at("clickA/f")->visible());
    EXPECT_EQ(rig.game->pickups[0].Object_curfrm, 18);
}

TEST(ClueViews, AClueIsRecordedOnEntryOnceEveryFlagItNeedsIsSet) {
    constexpr kit::ClueView kRows[] = {{.view = "main1", .clue = "Clue1_Saw", .needs = {"Clue2_Saw", "Clue3_Saw"}}};
    Rig rig([&](kit::GameMc& g) { kit::enterClueView(g, kRows, "main1"); });
    EXPECT_FALSE(rig.game->flag("Clue1_Saw"));
    rig.game->setFlag("Clue2_Saw");
    rig.reenter();
    EXPECT_FALSE(rig.game->flag("Clue1_Saw"));
    rig.game->setFlag("Clue3_Saw");
    rig.reenter();
    EXPECT_TRUE(rig.game->flag("Clue1_Saw"));
}

TEST(TextBoxes, ClosingHidesTheBoxForGoodOrShowsItsClosedFrame) {
    constexpr kit::TextBox kHides[] = {
        {.scene = "main1", .clip = "lockB", .closedFlag = "Flat_saw", .closeButton = "Lock1", .closeUnlocks = true}};
    constexpr kit::TextBox kClosedFrame[] = {
        {.scene = "main1", .clip = "lockB", .closedFlag = "Flat_saw", .closeButton = "Lock1", .closedFrame = 6}};
    {
        Rig rig([&](kit::GameMc& g) { kit::enterTextBox(g, kHides, "main1"); });
        rig.tap("lockB/Lock1");
        EXPECT_FALSE(rig.at("lockB")->visible());
        EXPECT_TRUE(rig.game->flag("Flat_saw"));
        rig.reenter();
        EXPECT_FALSE(rig.at("lockB")->visible()) << "closed for good";
    }
    {
        Rig rig([&](kit::GameMc& g) { kit::enterTextBox(g, kClosedFrame, "main1"); });
        EXPECT_EQ(rig.at("lockB")->currentFrame(), 1);
        rig.tap("lockB/Lock1");
        EXPECT_EQ(rig.at("lockB")->currentFrame(), 6);
        EXPECT_TRUE(rig.game->flag("Flat_saw"));
        rig.reenter();
        EXPECT_EQ(rig.at("lockB")->currentFrame(), 6);
        EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
    }
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

// The hint waits on "s1" until its clue is seen (tested on each arrival there), then is offered and
// can be opened and closed again as often as the player likes; with no clue flag it is offered at
// once.
TEST(HintButton, OfferedOnceItsClueIsSeenThenOpensAndClosesAgain) {
    static constexpr kit::HintButton kRows[] = {
        {.clueFlag = "Clue6_Saw", .openKey = "open", .closeKey = "close"},
        {.openButton = "btn", .closeButton = "btn", .openKey = "both", .closeKey = "both"},
    };
    for (const kit::HintButton& row : kRows) {
        SCOPED_TRACE(row.openKey);
        Rig rig([&row](kit::GameMc& g) { kit::bindHintButton(g, g.child("hint_btn"), row); });
        if (row.clueFlag) {
            EXPECT_EQ(rig.at("hint_btn")->currentLabel(), "s1");
            rig.game->setFlag(row.clueFlag);
            EXPECT_EQ(rig.at("hint_btn")->currentLabel(), "s1") << "seen while the view shows: from the next entry";
            rig.reenter();
        }
        ASSERT_EQ(rig.at("hint_btn")->currentLabel(), "s2");
        for (int round = 0; round < 2; ++round) {
            rig.tap(std::string("hint_btn/") + row.openButton);
            EXPECT_EQ(rig.at("hint_btn")->currentLabel(), "s3") << round;
            rig.tap(std::string("hint_btn/") + row.closeButton);
            EXPECT_EQ(rig.at("hint_btn")->currentLabel(), "s2") << round;
        }
    }
}

}  // namespace
}  // namespace wm::test
