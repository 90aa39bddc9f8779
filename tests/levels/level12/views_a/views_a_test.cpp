// Close views "zoom1" to "zoom25" on a package made from their own needs, failing on any warning
// the level logs: the locks with their clues and the level's hook, the hammer's three uses, the
// four spots, the symbol socket and the tape recorder.
#include <gtest/gtest.h>

#include "levels/level12/views/a/views_a.h"
#include "tests/levels/level12/rig/level12_rig.h"

namespace wm::levels::level12::test {
namespace {

constexpr int kFlyInMs = 2000;
constexpr int kHammer = 36;
const GroupNeeds kViews{"views-a", viewSceneNeedsA, viewSoundsA};

struct ViewsRig : Level12Rig {
    ViewsRig() : Level12Rig(kViews) {}
    void dial(const char* lock, const std::vector<int>& frames) {
        for (size_t k = 0; k < frames.size(); ++k) turnTo(std::string(lock) + "/N" + std::to_string(k + 1), frames[k]);
    }
    void noWarnings() const { EXPECT_TRUE(warnings.empty()) << warnings.front(); }
};

TEST(Locks, TheDrawerOfZoom7OpensOnItsAnswerOnlyOnceItsClueIsSeen) {
    ViewsRig rig;
    rig.startAt("zoom7");
    rig.dial("fzoom7_draw1", {4, 2, 1, 3});
    rig.tap("fzoom7_draw1/lock1");
    EXPECT_FALSE(rig.g().flag("num1_Corrected")) << "the four spots not seen yet";
    rig.g().setFlag("Clue1_Saw");
    rig.tap("fzoom7_draw1/lock1");
    EXPECT_TRUE(rig.g().flag("num1_Corrected"));
    rig.run(500);
    rig.tap("fzoom7_draw1/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(5));
    rig.noWarnings();
}

// A click on puz shows the lock; it is not recorded. Every lock with a clue that opens takes out
// the cassette player once the lock of "zoom26" is solved.
TEST(Locks, TheCupOfZoom11WaitsForItsClickAndItsOpeningRunsTheLevelsHook) {
    ViewsRig rig;
    rig.startAt("zoom11", {"Clue2_Saw", "num3_Corrected"}, {20});
    EXPECT_EQ(rig.stageOf("fzoom11_cup1"), "a");
    rig.tap("fzoom11_cup1/puz");
    EXPECT_EQ(rig.stageOf("fzoom11_cup1"), "b");
    rig.go("main2");
    rig.go("zoom11");
    EXPECT_EQ(rig.stageOf("fzoom11_cup1"), "a") << "the click is not recorded";
    rig.tap("fzoom11_cup1/puz");
    rig.dial("fzoom11_cup1", {4, 3, 2, 1});
    EXPECT_TRUE(rig.inBar(20));
    rig.tap("fzoom11_cup1/lock1");
    EXPECT_TRUE(rig.g().flag("num2_Corrected"));
    EXPECT_FALSE(rig.inBar(20)) << "the cassette player was used at zoom26";
    rig.run(500);
    EXPECT_EQ(rig.stageOf("fzoom11_cup1"), "c");
    EXPECT_FALSE(rig.locked());
    rig.noWarnings();
}

// The hammer comes back into its slot after its first two uses and leaves the bar on the third,
// whatever their order; the slots after it move up.
TEST(MultiUse, TheHammerServesThreeTimesInAnyOrder) {
    ViewsRig rig;
    rig.startAt("zoom16", {}, {kHammer, 10});
    rig.dropItem(kHammer, "fzoom16_fishtank/f");
    EXPECT_TRUE(rig.g().flag("i36_Hit2"));
    EXPECT_FALSE(rig.shows(kHammer)) << "hidden while the tank breaks";
    rig.run(1000);
    EXPECT_EQ(rig.shownSlotWith(kHammer), 1) << "back in its slot at frame 26";
    rig.run(1000);
    EXPECT_FALSE(rig.locked());
    rig.go("main3");
    rig.go("zoom14");
    rig.dropItem(kHammer, "fzoom14_ventilator/f");
    rig.run(500);
    EXPECT_EQ(rig.shownSlotWith(kHammer), 1);
    EXPECT_EQ(rig.stageOf("fzoom14_ventilator"), "b");
    rig.go("main2");
    rig.go("zoom5");
    rig.dropItem(kHammer, "fzoom5_wayanim/f");
    rig.run(500);
    EXPECT_FALSE(rig.inBar(kHammer)) << "its third use";
    EXPECT_EQ(rig.slotWith(10), 1) << "the fishing rod moved up";
    EXPECT_EQ(rig.stageOf("fzoom5_wayanim"), "b");
    rig.noWarnings();
}

TEST(Returns, TheSawAtZoom5AndTheKeyAtZoom15LeadBackIntoTheirRooms) {
    ViewsRig rig;
    rig.startAt("zoom5", {"i36_Hit"}, {3});
    rig.dropItem(3, "fzoom5_wayanim/f");
    rig.run(500);
    EXPECT_EQ(rig.label(), "main1");
    rig.go("zoom5");
    EXPECT_EQ(rig.label(), "main1") << "every later entry";
    rig.go("zoom15");
    EXPECT_EQ(rig.g().backFrame, "main2");
    rig.g().bar();
    rig.g().setFlag("i12_Hit");
    rig.go("main2");
    rig.go("zoom15");
    EXPECT_EQ(rig.label(), "main2");
    rig.noWarnings();
}

TEST(FourSpots, AnyOrderAndAcrossVisitsTheFourthShowsTheClue) {
    ViewsRig rig;
    rig.startAt("zoom6");
    for (int k : {3, 1, 4}) rig.tap("fzoom6_paperanim/m" + std::to_string(k));
    rig.run(500);
    EXPECT_TRUE(rig.g().flag("fire_click1") && rig.g().flag("fire_click3") && rig.g().flag("fire_click4"));
    rig.go("main1");
    rig.go("zoom6");
    EXPECT_EQ(rig.frameOf("fzoom6_paperanim/i3"), rig.at("fzoom6_paperanim/i3")->totalFrames()) << "shown lit";
    EXPECT_FALSE(rig.g().flag("Clue1_Saw"));
    rig.tap("fzoom6_paperanim/m2");
    rig.run(500);
    EXPECT_TRUE(rig.g().flag("Clue1_Saw"));
    rig.noWarnings();
}

// Three symbols in, the view left and entered again: the holes show filled, the fourth completes
// the socket a second later under the input lock.
TEST(SymbolSocket, HolesAreRestoredAndTheFourthCompletesIt) {
    ViewsRig rig;
    rig.startAt("zoom23", {}, {8, 13, 17, 18});
    for (int symbol : {13, 8, 18}) rig.dropItem(symbol, "fzoom23_symbolhit");
    EXPECT_FALSE(rig.locked()) << "no lock for a single symbol";
    rig.go("main3");
    rig.go("zoom23");
    EXPECT_EQ(rig.frameOf("fzoom23_symbolhit/i2"), 3);
    EXPECT_EQ(rig.frameOf("fzoom23_symbolhit/i3"), 1);
    rig.dropItem(17, "fzoom23_symbolhit");
    EXPECT_TRUE(rig.g().flag("winksolved1"));
    rig.run(990);
    EXPECT_FALSE(rig.locked());
    rig.run(20);
    EXPECT_TRUE(rig.locked()) << "the socket plays under the lock";
    rig.run(500);
    EXPECT_FALSE(rig.locked());
    rig.tap("fzoom23_symbolhit/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(19));
    rig.noWarnings();
}

// Leaving within the second after the fourth symbol: the socket's step is dropped with the view,
// so no lock is put on a clip that is no longer shown; the next entry shows it solved.
TEST(SymbolSocket, LeavingBeforeItPlaysLeavesNoLockAndItShowsSolved) {
    ViewsRig rig;
    rig.startAt("zoom23", {"winkhit1", "winkhit2", "winkhit3"}, {18});
    rig.dropItem(18, "fzoom23_symbolhit");
    rig.run(300);
    rig.go("main3");
    rig.run(2000);
    EXPECT_FALSE(rig.locked());
    rig.go("zoom23");
    EXPECT_EQ(rig.frameOf("fzoom23_symbolhit"), rig.at("fzoom23_symbolhit")->totalFrames());
    EXPECT_FALSE(rig.locked());
    rig.noWarnings();
}

TEST(TapeRecorder, OpenedTapedAndItsKeysTakeTheOrderOnlyAfterTheCassettePlayerWasSeen) {
    ViewsRig rig;
    rig.startAt("zoom24", {}, {19});
    rig.tap("fzoom24_taperecord");
    EXPECT_EQ(rig.stageOf("fzoom24_taperecord"), "b");
    rig.dropItem(19, "fzoom24_taperecord/f");
    rig.run(500);
    EXPECT_EQ(rig.stageOf("fzoom24_taperecord"), "c");
    rig.tap("fzoom24_taperecord/S1");
    EXPECT_EQ(rig.g().recorder.st(), "") << "no key reacts before iner3";
    rig.g().setFlag("order_saw");
    rig.tap("fzoom24_taperecord/S1");
    rig.tap("fzoom24_taperecord/S2");
    EXPECT_EQ(rig.frameOf("fzoom24_taperecord/chesld"), 3);
    rig.go("main3");
    rig.go("zoom24");
    EXPECT_EQ(rig.stageOf("fzoom24_taperecord"), "a") << "the click is not recorded";
    rig.tap("fzoom24_taperecord");
    EXPECT_EQ(rig.stageOf("fzoom24_taperecord"), "c") << "taped: straight to its keys";
    rig.tap("fzoom24_taperecord/S5");
    EXPECT_EQ(rig.frameOf("fzoom24_taperecord/chesld"), 1) << "a wrong key starts over";
    for (const char* k : {"S1", "S2", "S3", "S4"}) rig.tap(std::string("fzoom24_taperecord/") + k);
    EXPECT_TRUE(rig.g().flag("Clue3_Saw"));
    rig.noWarnings();
}

TEST(Pickups, TheItemsLyingInTheFirstViewsAreTakenOnce) {
    ViewsRig rig;
    rig.startAt("zoom1");
    rig.tap("fzoom1_head/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.g().flag("hammerhead_taken1"));
    rig.go("main1");
    rig.go("zoom1");
    EXPECT_FALSE(rig.at("fzoom1_head/oc")->visible());
    rig.noWarnings();
}

}  // namespace
}  // namespace wm::levels::level12::test
