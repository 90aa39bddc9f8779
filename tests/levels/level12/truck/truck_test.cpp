// The truck of "zoom41" and the escape, the key holder of "zoom42", and the close-ups found on the
// way: each on a package made from their own needs, failing on any warning the level logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "levels/level12/views/truck/truck_views.h"
#include "tests/levels/level12/rig/level12_rig.h"

namespace wm::levels::level12::test {
namespace {

constexpr int kFlyInMs = 2000;
const GroupNeeds kTruck{"truck", truckSceneNeeds, truckSounds};

struct TruckRig : Level12Rig {
    TruckRig() : Level12Rig(kTruck) {}
};
const std::vector<const char*> kReadyToGo = {"carkey_click1", "carkey_taken1", "i35_Hit", "i43_Hit"};

bool called(const TruckRig& rig, const std::string& call) {
    const auto& c = rig.shell->calls;
    return std::find(c.begin(), c.end(), call) != c.end();
}

TEST(Truck, OpenedByAClickItsKeyTakenAndTheSecondKeyAwaitedFromTheNextEntry) {
    TruckRig rig;
    rig.startAt("zoom41");
    EXPECT_EQ(rig.g().backFrame, "main1");
    rig.tap("fzoom41_car/f");
    EXPECT_TRUE(rig.g().flag("carkey_click1"));
    rig.run(500);
    EXPECT_EQ(rig.at("fzoom41_car")->currentLabel(), "b");
    EXPECT_FALSE(rig.locked());
    rig.tap("fzoom41_car/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(42));
    EXPECT_EQ(rig.at("fzoom41_car")->currentLabel(), "b") << "until the view is entered again";
    rig.go("main1");
    rig.go("zoom41");
    EXPECT_EQ(rig.at("fzoom41_car")->currentLabel(), "c");
    EXPECT_FALSE(rig.at("fzoom41_car/oc") && rig.at("fzoom41_car/oc")->visible());
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

// The second key fits only once the pot of sand is in; then the truck plays on into the escape.
TEST(Truck, TheSecondKeyNeedsThePotOfSandAndEndsTheLevel) {
    TruckRig rig;
    rig.startAt("zoom41", {"carkey_click1", "carkey_taken1"}, {43});
    rig.dropItem(43, "fzoom41_car/f");
    EXPECT_TRUE(rig.shows(43)) << "refused: no sand in the holder yet";
    rig.go("main1");
    rig.g().setFlag("i35_Hit");
    rig.go("zoom41");
    rig.dropItem(43, "fzoom41_car/f");
    EXPECT_TRUE(rig.g().flag("i43_Hit"));
    EXPECT_FALSE(rig.inBar(43));
    rig.run(1000);
    EXPECT_TRUE(called(rig, "promointrolistfun ending"));
    rig.run(kCongDelayMs);
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

// A game stopped after the last drop escapes as soon as the truck is seen again. The save is
// emptied first; for the half second before "cong" the stopped level takes no input at all, so
// neither the menu's Home nor a slot can act on it.
TEST(Escape, RunsAtOnceFromTheSaveEmptiesItAndTakesNoInputUntilCong) {
    TruckRig rig;
    rig.startAt("zoom41", kReadyToGo);
    EXPECT_TRUE(called(rig, "promointrolistfun ending"));
    EXPECT_FALSE(rig.readSave().has("saved")) << "no Continue after the escape";
    EXPECT_TRUE(rig.locked());
    rig.run(kCongDelayMs - 10);
    EXPECT_EQ(rig.label(), "zoom41");
    EXPECT_TRUE(rig.locked());
    rig.run(20);
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_FALSE(rig.locked());
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

// A save that cannot be written is reported and the escape goes on to the ending scene and "cong".
TEST(Escape, AFailedSaveOnlyWarns) {
    TruckRig rig;
    rig.startAt("zoom42", kReadyToGo);
    std::filesystem::remove(rig.savePath());
    std::filesystem::create_directory(rig.savePath());  // a folder where the file was: no rename onto it
    rig.go("zoom41");
    rig.run(kCongDelayMs + 10);
    EXPECT_TRUE(called(rig, "promointrolistfun ending"));
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_FALSE(rig.locked());
    EXPECT_FALSE(rig.warnings.empty()) << "the failed write is reported";
}

TEST(KeyHolder, TheFirstKeyThenThePotOnceTheNetGunIsTakenGiveTheSecondKey) {
    TruckRig rig;
    rig.startAt("zoom42", {}, {42, 35});
    rig.dropItem(42, "fzoom42_carkey/f");
    rig.run(500);
    EXPECT_EQ(rig.at("fzoom42_carkey")->currentLabel(), "b");
    rig.dropItem(35, "fzoom42_carkey/f");
    EXPECT_TRUE(rig.shows(35)) << "the net gun not yet picked up";
    rig.g().setFlag("batry_taken1");
    rig.dropItem(35, "fzoom42_carkey/f");
    rig.run(500);
    EXPECT_EQ(rig.at("fzoom42_carkey")->currentLabel(), "c");
    rig.tap("fzoom42_carkey/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(43));
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

// Register 2 keeps the symbol in the molding cup until the plate is out; the close-up closing
// with both out takes the cup from the bar.
TEST(MoldingCup, ThePlateComesFirstAndTheEmptyCupLeavesTheBar) {
    TruckRig rig;
    rig.startAt("zoom42", {}, {28});
    rig.tap("mcContent/mcContainer/i1");
    EXPECT_EQ(rig.label(), "iner6");
    rig.tap("finer6_circle/oc2");
    rig.run(kFlyInMs);
    EXPECT_FALSE(rig.inBar(40)) << "the symbol before the plate";
    EXPECT_TRUE(rig.at("finer6_circle/oc2")->visible());
    rig.tap("finer6_circle/oc1");
    rig.run(kFlyInMs);
    rig.tap("finer6_circle/oc2");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(39));
    EXPECT_TRUE(rig.inBar(40));
    rig.tap("closeBtn");
    EXPECT_EQ(rig.label(), "zoom42");
    EXPECT_FALSE(rig.inBar(28));
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

TEST(CloseUps, TheCassettePlayerAndThePlateRecordTheirCluesAndNoResumePoint) {
    TruckRig rig;
    rig.startAt("zoom42", {}, {20, 39});
    rig.tap("mcContent/mcContainer/i1");
    EXPECT_EQ(rig.label(), "iner3");
    EXPECT_TRUE(rig.g().flag("order_saw"));
    rig.tap("closeBtn");
    rig.tap("mcContent/mcContainer/i2");
    EXPECT_EQ(rig.label(), "iner7");
    EXPECT_TRUE(rig.g().flag("twopuz_solvd_clue"));
    EXPECT_EQ(rig.g().currentlabel, "zoom42");
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

// The keys entered on the recorder are no part of the next game.
TEST(TapeRecorder, AnEntryBegunDoesNotSurviveANewGame) {
    TruckRig rig;
    rig.startAt("zoom42");
    rig.g().recorder.press("S1", true);
    rig.g().recorder.press("S2", true);
    ASSERT_EQ(rig.g().recorder.st(), "S1S2");
    rig.go("start");
    rig.newGame();
    EXPECT_EQ(rig.g().recorder.st(), "");
}

}  // namespace
}  // namespace wm::levels::level12::test
