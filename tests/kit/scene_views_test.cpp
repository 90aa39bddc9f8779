// The kit's table-read scene engines on rows of a test's own: stateful clips, pick-ups, clue views
// and text boxes, on level 1's test package (main1: clickA and clickB open on their hit area f,
// lockB is a lock clip of six frames with a confirm button Lock1, pickA a lone hotspot).
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "kit/scene/bound_views.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/doors.h"
#include "kit/scene/hint_button.h"
#include "kit/scene/level_end.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/room_copies.h"
#include "kit/scene/room_shows.h"
#include "kit/scene/scene_table.h"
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

// The lock form: opened by its lock, the confirm button at its last frame once solved; a second
// wait's own opener and the row's other fields stand as written.
TEST(StatefulViews, ALockedClipRowIsOpenedByItsLockAndKeepsTheRestOfTheRow) {
    constexpr kit::StatefulClip row = kit::lockedClip(
        {.view = "zoom7", .clip = "puzz7", .doneFlag = "d", .stop = {.frame = 2}, .takesOut = {8}, .rewards = kit::rewardIn("mc", 9)});
    static_assert(row.opens == Opens::ByLock && row.solvedLook == kit::ConfirmLook::LastFrame);
    static_assert(row.stop.opens == Opens::ByDrop && row.stop.frame == 2);
    static_assert(row.takesOut[0] == 8 && row.rewards[0].picture == 9 && row.doneFlag[0] == 'd');
    // a level whose solved locks show their confirm button's frame 2 says so once
    static_assert(kit::lockedClip({.view = "zoom2", .clip = "z2puz"}, kit::ConfirmLook::Frame2).solvedLook ==
                  kit::ConfirmLook::Frame2);
    SUCCEED();
}

// clickA, once dropped on (i18_Hit), waits again at its frame 2 until a click on f plays it on;
// clickB opens on a click, and its stop at frame 2 sends the player back to main2.
void clueAtEnd(kit::GameMc& g, const rt::ClipPtr&) { g.setFlag("Clue6_Saw"); }
constexpr kit::StatefulClip kStopping[] = {
    {.view = "main1", .clip = "clickA", .doneFlag = "i18_Hit",
     .stop = {.frame = 2, .doneFlag = "postclick_squre", .opens = Opens::ByClick, .clickArea = "f", .openLabel = "a1"},
     .atLast = clueAtEnd},
    {.view = "main1", .clip = "clickB", .opens = Opens::ByClick, .doneFlag = "Clue1_Saw", .clickArea = "f",
     .stop = {.frame = 2, .returnsTo = "main2"}},
};

TEST(StatefulViews, AClipDoneWithItsFirstWaitIsRestoredAtItsStopWhichGoesOnByItsOwnClickOrLeadsBack) {
    const kit::StatefulClips set{.rows = kStopping};
    Rig rig([&set](kit::GameMc& g) { kit::enterStatefulView(g, set, "main1"); });
    EXPECT_EQ(rig.at("clickA")->currentFrame(), 1);
    rig.game->setFlag("i18_Hit");  // as the drop rule does
    rig.reenter();
    rt::ClipPtr clip = rig.at("clickA");
    EXPECT_EQ(clip->currentFrame(), 2) << "restored at its stop";
    EXPECT_FALSE(rig.game->flag("Clue6_Saw"));

    rig.tap("clickA/f");
    rig.run(1000);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_TRUE(rig.game->flag("postclick_squre"));
    EXPECT_TRUE(rig.game->flag("Clue6_Saw")) << "the level's own step at the end";
    EXPECT_FALSE(rig.locked());
    rig.reenter();
    EXPECT_EQ(rig.at("clickA")->currentFrame(), rig.at("clickA")->totalFrames()) << "both waits done";

    rig.tap("clickB/f");
    rig.run(1000);
    EXPECT_EQ(rig.label(), "main2") << "its stop leads back";
    EXPECT_FALSE(rig.locked());
    rig.go("main1");
    EXPECT_EQ(rig.label(), "main2") << "opened, it leads back at once";
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

// zoom58's socket shows its holes from dinkhit1 to dinkhit6 while it waits, with a step of the
// level's own; its end shows the box in the bar again and runs another.
void waitStep(kit::GameMc& g, const rt::ClipPtr&) { g.setFlag("Clue8_Saw"); }
void endStep(kit::GameMc& g, const rt::ClipPtr&) { g.setFlag("Clue9_Saw"); }
constexpr kit::StatefulClip kSocket[] = {
    {.view = "zoom58", .clip = "fmain11_squrehit", .doneFlag = "dinksolved1",
     .holes = {.flagStem = "dinkhit", .holes = 6}, .whileWaiting = waitStep, .bringsBack = kBox, .atLast = endStep},
};

TEST(StatefulViews, AWaitingSocketShowsItsFilledHolesAndItsEndBringsAnItemBack) {
    KitRig rig;
    rig.writeSave(savedGame("zoom58", {"dinkhit2", "dinkhit5"}, {kBox}));
    rig.open();
    const kit::StatefulClips set{.rows = kSocket};
    rig.spy->onScene = [&set](kit::GameMc& g, const std::string& label) { kit::enterStatefulView(g, set, label); };
    rig.continueGame();
    ASSERT_EQ(rig.label(), "zoom58");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(rig.at("fmain11_squrehit/i" + std::to_string(k))->alpha(), k == 2 || k == 5 ? 1 : 0) << k;
    EXPECT_TRUE(rig.game->flag("Clue8_Saw"));
    EXPECT_FALSE(rig.game->flag("Clue9_Saw"));

    rig.game->visiblefalse(kBox);  // as a drop that keeps the item does
    ASSERT_FALSE(rig.shows(kBox));
    rig.game->setFlag("dinksolved1");
    rig.go("main1");
    rig.go("zoom58");
    EXPECT_EQ(rig.at("fmain11_squrehit")->currentFrame(), rig.at("fmain11_squrehit")->totalFrames());
    EXPECT_TRUE(rig.shows(kBox));
    EXPECT_TRUE(rig.game->flag("Clue9_Saw"));
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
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

// A drop's played child is held still with its clip, and once done shows its own last frame.
TEST(StatefulViews, AHeldChildStandsStillWithItsClipAndEndsWithIt) {
    constexpr kit::StatefulClip kPlain[] = {{.view = "main1", .clip = "lockB", .doneFlag = "i18_Hit"}};
    constexpr kit::StatefulClip kHeld[] = {{.view = "main1", .clip = "lockB", .doneFlag = "i18_Hit", .heldChild = "Lock1"}};
    const kit::StatefulClips plain{.rows = kPlain};
    Rig loose([&](kit::GameMc& g) { kit::enterStatefulView(g, plain, "main1"); });
    EXPECT_TRUE(loose.at("lockB/Lock1")->isPlaying()) << "no held child: left as it is";
    const kit::StatefulClips held{.rows = kHeld};
    Rig rig([&](kit::GameMc& g) { kit::enterStatefulView(g, held, "main1"); });
    EXPECT_FALSE(rig.at("lockB/Lock1")->isPlaying());
    EXPECT_EQ(rig.at("lockB/Lock1")->currentFrame(), 1);
    rig.game->setFlag("i18_Hit");
    rig.reenter();
    EXPECT_EQ(rig.at("lockB")->currentFrame(), 6);
    EXPECT_EQ(rig.at("lockB/Lock1")->currentFrame(), 3);
}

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

// A copy's named children (or the copy itself) hide as their items are taken, but only once every
// step holds; hole flags may end in more than their number.
TEST(RoomCopies, TakenChildrenWaitForEveryStepAndHoleFlagsTakeTheirEnding) {
    constexpr kit::RoomCopy kCopies[] = {
        {.clip = "clickA", .steps = {kit::copyAtFrame("Clue1_Saw", 2), kit::copyAtLast("Clue6_Saw")},
         .takenChildren = {{{"f", "card_taken1"}}}},
        {.clip = "lockB", .places = kit::CopyPlaces::FrameWhenFilled, .placeStem = "N", .placeFlagStem = "i",
         .placeFlagFrom = 5, .placeCount = 4, .placeFrame = 11, .placeFlagEnd = "_Hit"},
        {.clip = "pickA", .takenChildren = {{{nullptr, "bone_taken1"}}}},
    };
    Rig rig([&](kit::GameMc& g) { kit::showRoomCopies(g, kCopies); });
    for (const char* f : {"card_taken1", "bone_taken1", "Clue1_Saw", "i6_Hit", "i8_Hit"}) rig.game->setFlag(f);
    rig.reenter();
    EXPECT_EQ(rig.at("clickA")->currentFrame(), 2);
    EXPECT_TRUE(rig.at("clickA/f")->visible()) << "the chain is not through yet";
    EXPECT_FALSE(rig.at("pickA")->visible()) << "no steps: hidden once taken";
    const int frames[] = {1, 11, 1, 11};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(rig.at("lockB/N" + std::to_string(k))->currentFrame(), frames[k - 1]) << k;
        EXPECT_FALSE(rig.at("lockB/N" + std::to_string(k))->isPlaying()) << k;
    }

    rig.game->setFlag("Clue6_Saw");
    rig.reenter();
    EXPECT_EQ(rig.at("clickA")->currentFrame(), 4);
    EXPECT_FALSE(rig.at("clickA/f")->visible());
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

// A room's picture of a finished close view offers what lies in it, and only once that is done.
TEST(RoomShows, AnOfferRowOffersItsChildsItemOnceItsFlagIsSetUntilTaken) {
    constexpr kit::RoomRow kRows[] = {
        {.room = "main1", .clip = "clickA", .show = kit::RoomShow::Offer, .when = "i18_Hit", .name = "f", .picture = kBox},
    };
    Rig rig([&](kit::GameMc& g) { kit::showRoom(g, kRows, "main1"); });
    EXPECT_TRUE(rig.game->pickups[0].Object_vstr.empty()) << "not done yet";
    rig.game->setFlag("i18_Hit");
    rig.reenter();
    EXPECT_EQ(rig.game->pickups[0].Object_curfrm, kBox);
    rig.tap("clickA/f");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("holebox_taken1")) << "under the item table's taken flag";
    rig.reenter();
    EXPECT_FALSE(rig.at("clickA/f")->visible());
}

// A clip a row shows on a frame once a flag is set is stopped before its first row, once; a clip
// only hidden or already stopped gets no Stop row of its own.
TEST(RoomShows, ClipsShownOnAFrameAreStoppedBeforeTheirFirstRow) {
    using S = kit::RoomShow;
    constexpr kit::RoomRow kRows[] = {
        {.room = "main1", .clip = "box", .show = S::HideChild, .when = "oc_taken", .name = "oc"},
        {.room = "main1", .clip = "letter", .show = S::Hidden, .when = "letter_taken"},
        {.room = "main1", .clip = "box", .show = S::LastFrame, .when = "box_hit"},
        {.room = "main2", .clip = "box", .show = S::Label, .when = "lid_hit", .name = "s2"},
        {.room = "main2", .clip = "door", .show = S::Stop},
        {.room = "main2", .clip = "door", .show = S::Frame, .when = "door_hit", .frame = 2},
    };
    std::vector<std::string> got;
    for (const kit::RoomRow& r : kit::stoppedFirst(kRows))
        got.push_back(std::string(r.room) + " " + r.clip + " " + std::to_string(static_cast<int>(r.show)));
    auto row = [](const char* room, const char* clip, S show) {
        return std::string(room) + " " + clip + " " + std::to_string(static_cast<int>(show));
    };
    EXPECT_EQ(got, (std::vector<std::string>{row("main1", "box", S::Stop), row("main1", "box", S::HideChild),
                                             row("main1", "letter", S::Hidden), row("main1", "box", S::LastFrame),
                                             row("main2", "box", S::Stop), row("main2", "box", S::Label),
                                             row("main2", "door", S::Stop), row("main2", "door", S::Frame)}));
}

// A group's scene table made from its rows: each view once, every one with the one handler.
TEST(ViewEntries, EachRowsViewIsListedOnceWithTheGroupsHandler) {
    static constexpr kit::PickupView kPickups[] = {{.view = "zoom2", .clip = "a", .picture = 1},
                                                   {.view = "zoom4", .clip = "b", .picture = 2}};
    static constexpr kit::ClueView kClues[] = {{.view = "zoom4", .clue = "c1"}, {.view = "zoom7", .clue = "c2"}};
    static std::vector<std::string> ran;
    ran.clear();
    const auto entries = kit::viewEntries<kit::GameMc>(
        [](kit::GameMc&, const char* label) { ran.emplace_back(label); }, kPickups, kClues);
    std::vector<std::string> labels;
    for (const auto& e : entries) labels.emplace_back(e.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"zoom2", "zoom4", "zoom7"}));
    Rig rig([](kit::GameMc&) {});
    for (const auto& e : entries) e.run(*rig.game);
    EXPECT_EQ(ran, labels) << "each entry hands the handler its label";

    // A group's own entries come first and keep their views: a row's view they hold is not listed again.
    static bool ownRan;
    ownRan = false;
    const kit::SceneEntry<kit::GameMc> own[] = {{"zoom4", [](kit::GameMc&) { ownRan = true; }}};
    const auto withOwn = kit::viewEntries<kit::GameMc>(own, [](kit::GameMc&, const char*) {}, kPickups, kClues);
    labels.clear();
    for (const auto& e : withOwn) labels.emplace_back(e.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"zoom4", "zoom2", "zoom7"}));
    withOwn[0].run(*rig.game);
    EXPECT_TRUE(ownRan);
}

// A group's own handlers stand first and keep their views: a row naming one of them adds nothing.
TEST(ViewEntries, OwnHandlersComeFirstAndKeepTheirViews) {
    static constexpr kit::PickupView kPickups[] = {{.view = "zoom2", .clip = "a", .picture = 1},
                                                   {.view = "zoom4", .clip = "b", .picture = 2}};
    static std::vector<std::string> ran;
    ran.clear();
    static constexpr kit::SceneEntry<kit::GameMc> kOwn[] = {{"zoom4", [](kit::GameMc&) { ran.emplace_back("own"); }}};
    const auto entries = kit::viewEntries<kit::GameMc>(
        kOwn, [](kit::GameMc&, const char* label) { ran.emplace_back(label); }, kPickups);
    std::vector<std::string> labels;
    for (const auto& e : entries) labels.emplace_back(e.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"zoom4", "zoom2"}));
    Rig rig([](kit::GameMc&) {});
    for (const auto& e : entries) e.run(*rig.game);
    EXPECT_EQ(ran, (std::vector<std::string>{"own", "zoom2"}));
}

// The group's own handlers come first and keep a label a row names too; a list of labels adds views
// that only show their art, with the group's handler.
TEST(ViewEntries, OwnHandlersComeFirstAndKeepTheirLabels) {
    static constexpr kit::PickupView kPickups[] = {{.view = "zoom2", .clip = "a", .picture = 1},
                                                   {.view = "zoom3", .clip = "b", .picture = 2}};
    static constexpr const char* kPlain[] = {"zoom8", "zoom3"};
    static std::vector<std::string> ran;
    ran.clear();
    const auto entries = kit::viewEntries<kit::GameMc>(
        {{"zoom3", [](kit::GameMc&) { ran.emplace_back("own zoom3"); }}},
        [](kit::GameMc&, const char* label) { ran.emplace_back(label); }, kPickups, kPlain);
    std::vector<std::string> labels;
    for (const auto& e : entries) labels.emplace_back(e.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"zoom3", "zoom2", "zoom8"}));
    Rig rig([](kit::GameMc&) {});
    for (const auto& e : entries) e.run(*rig.game);
    EXPECT_EQ(ran, (std::vector<std::string>{"own zoom3", "zoom2", "zoom8"}));
}

// A bound view's row leads its back arrow and hands its clip to the level's binder; a room's copy
// of that clip, found by its name, goes to the same binder.
TEST(BoundViews, TheViewAndTheRoomsCopyOfItsClipGoToTheRowsBinder) {
    static std::vector<std::string> bound;
    bound.clear();
    constexpr kit::BoundView<kit::GameMc> kRows[] = {
        {.view = "main1", .back = "main2", .clip = "clickA",
         .bind = [](kit::GameMc&, const rt::ClipPtr& c) { bound.push_back(c ? c->name() : "null"); }},
        {.view = "main3", .clip = "noSuchClip",
         .bind = [](kit::GameMc&, const rt::ClipPtr& c) { bound.push_back(c ? c->name() : "null"); }},
    };
    bool entered = false, other = true;
    Rig rig([&](kit::GameMc& g) {
        entered = kit::enterBoundView(g, kRows, "main1");
        other = kit::enterBoundView(g, kRows, "main2");
    });
    EXPECT_TRUE(entered);
    EXPECT_FALSE(other) << "no row is main2's";
    EXPECT_EQ(rig.game->backFrame, "main2");
    EXPECT_EQ(bound, std::vector<std::string>{"clickA"});

    bound.clear();
    EXPECT_TRUE(kit::enterBoundView(*rig.game, kRows, "main3"));
    EXPECT_EQ(rig.game->backFrame, "main2") << "a row without a back arrow leaves it";
    EXPECT_EQ(bound, std::vector<std::string>{"null"}) << "the binder hears of the missing clip";

    bound.clear();
    EXPECT_TRUE(kit::bindBoundCopy(*rig.game, kRows, rig.at("clickA")));
    EXPECT_FALSE(kit::bindBoundCopy(*rig.game, kRows, rig.at("pickA")));
    EXPECT_FALSE(kit::bindBoundCopy(*rig.game, kRows, nullptr));
    EXPECT_EQ(bound, std::vector<std::string>{"clickA"});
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

namespace wm::test {
namespace {

// The escape step: the ending scene asked for, play stopped, the save emptied where the row says,
// and "cong" at once or later, with input given back there whatever the row held before.
TEST(LevelEnd, EachRowAsksForTheEndingStopsPlayAndShowsCongWhenItSays) {
    using Input = kit::LevelEnd::Input;
    struct Case {
        kit::LevelEnd row;
        bool lockedBefore;      // the step that led here held the lock
        bool lockedUntilCong;
    };
    const Case kCases[] = {
        {{.congDelayMs = 500}, true, true},
        {{.emptiesSave = false, .congDelayMs = 200, .input = Input::GivenBack}, true, false},
        {{.congDelayMs = 500, .input = Input::Held}, false, true},
        {{.emptiesSave = false}, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.row.emptiesSave << " " << c.row.congDelayMs);
        Rig rig([](kit::GameMc&) {});
        rig.go("main2");
        rig.game->setFlag("Clue6_Saw");
        rig.game->storeData();
        ASSERT_GT(rig.readSave().keys().size(), 0u) << "a game in play has a save";
        if (c.lockedBefore) rig.game->enablefalse();
        rig.shell->markEnding = true;
        kit::endLevel(*rig.game, c.row);
        EXPECT_NE(std::find(rig.shell->calls.begin(), rig.shell->calls.end(), "promointrolistfun ending"),
                  rig.shell->calls.end());
        if (c.row.congDelayMs > 0) {
            // (the congratulation screen empties the save in any case)
            EXPECT_EQ(rig.readSave().keys().empty(), c.row.emptiesSave);
            EXPECT_EQ(rig.label(), "main2");
            EXPECT_EQ(rig.locked(), c.lockedUntilCong);
            rig.run(c.row.congDelayMs - 10);
            EXPECT_EQ(rig.label(), "main2");
            rig.go("main1");  // wherever the player is while this game lasts
            rig.run(20);
        }
        EXPECT_EQ(rig.label(), "cong");
        EXPECT_FALSE(rig.locked());
    }
}

}  // namespace
}  // namespace wm::test
