// The level save file: Play discards, Continue restores, bad files and bad values.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

namespace amf = rt::amf;
namespace fs = std::filesystem;

// The id is built from the picture, so slot(16) is {true, true, 16, "i16"} and the two agree.
amf::Value slot(int picture) {
    return amf::Value::array({true, true, picture, "i" + std::to_string(picture)});
}

// A good save with items in slots 1 and 2 and empty lists in 3 to 34. card_taken1 is absent, which
// the Continue test relies on.
amf::Value savedGame() {
    amf::Value v = amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", "zoom14");
    v.set("timeCount", 600);
    v.set("inven1", slot(16));
    v.set("inven2", slot(6));
    for (int k = 3; k <= 34; ++k) v.set("inven" + std::to_string(k), amf::Value::array());
    v.set("rod_taken1", true);
    v.set("light_taken1", true);
    return v;
}

TEST(LevelSaveFile, PlayDiscardsASavedGameBeforeTheInstructionsShow) {
    KitRig rig;
    // Written before open(), which loads it: the flag below is already set before Play is tapped.
    rig.writeSave(savedGame());
    rig.open();
    EXPECT_TRUE(rig.at("btnContinue")->visible());
    EXPECT_TRUE(rig.game->flag("rod_taken1"));
    rig.run(500);
    rig.tap("btnPlay");
    ASSERT_EQ(rig.label(), "inst");
    // Read back from disk while the instructions still show: the file holds an object with no
    // keys, so the discard does not wait for the game to start.
    const amf::Value onDisk = rig.readSave();
    EXPECT_TRUE(onDisk.isObject());
    EXPECT_TRUE(onDisk.keys().empty());
    EXPECT_FALSE(rig.game->flag("rod_taken1"));

    rig.run(500);
    rig.tap("backbtn");
    EXPECT_EQ(rig.label(), "main1");
    EXPECT_FALSE(rig.game->bar().slot(1).placed);
}

TEST(LevelSaveFile, ContinueResumesAtTheResumePointWithTheSavedTimeBarAndFlags) {
    KitRig rig;
    rig.writeSave(savedGame());
    rig.open();
    rig.continueGame();
    EXPECT_EQ(rig.label(), "zoom14");
    EXPECT_EQ(rig.game->timeCount, 600);
    EXPECT_TRUE(rig.game->flag("light_taken1"));
    EXPECT_FALSE(rig.game->flag("card_taken1"));  // a missing key restores false
    // Bar slots count from 1, so slot(1) is "inven1"; a slot's clip shows its picture on the frame
    // of the same number and hides when empty.
    EXPECT_EQ(rig.game->bar().slot(1).frame, 16);
    EXPECT_EQ(rig.game->bar().slot(2).strName, "i6");
    EXPECT_TRUE(rig.game->slotClip(2)->visible());
    EXPECT_EQ(rig.game->slotClip(2)->currentFrame(), 6);
    EXPECT_FALSE(rig.game->slotClip(3)->visible());
}

TEST(LevelSaveFile, SwitchesAndVolumeAreBackAtEveryGameStart) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->effctsound = false;
    rig.game->bgsoundon = false;
    rig.game->volumse = 0.25;
    rig.game->Homeclickfun();
    EXPECT_EQ(rig.game->volumse, 1);  // the start screen ran
    rig.reopen();
    rig.continueGame();
    EXPECT_TRUE(rig.game->effctsound);
    EXPECT_TRUE(rig.game->bgsoundon);
}

TEST(LevelSaveFile, BadValuesAreDroppedWithAWarningAndTheRestPlays) {
    KitRig rig;
    amf::Value v = savedGame();
    v.set("labelname", "zoom99");                // not a room or close view of level 1
    v.set("timeCount", -3);
    v.set("inven1", slot(23));                   // no pick-up gives 23
    v.set("rod_taken1", "yes");
    rig.writeSave(v);
    rig.open();
    EXPECT_EQ(rig.warnings.size(), 4u);
    for (const std::string& w : rig.warnings) EXPECT_NE(w.find("QZ_pref1.conf"), std::string::npos) << w;
    rig.continueGame();
    // Each dropped value falls back to a fresh game's: the first room, time 0, flag not set.
    EXPECT_EQ(rig.label(), "main1");
    EXPECT_EQ(rig.game->timeCount, 0);
    EXPECT_FALSE(rig.game->flag("rod_taken1"));
    // the good item moved down into the emptied first slot
    EXPECT_EQ(rig.game->bar().slot(1).frame, 6);
    // Slot 1 lost picture 23 and took over slot 2's 6, so slot 2 is now free.
    EXPECT_FALSE(rig.game->bar().slot(2).placed);
}

TEST(LevelSaveFile, AnUnreadableFileIsMovedAsideAndReplacedByAnEmptyOne) {
    KitRig rig;
    fs::create_directories(rig.savePath().parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before open() reads them. The directory is made first because ofstream creates none.
    std::ofstream(rig.savePath(), std::ios::binary) << "\x0a\x0b\x01 not amf";
    rig.open();
    EXPECT_FALSE(rig.at("btnContinue")->visible());
    EXPECT_TRUE(rig.readSave().keys().empty());
    // Matches on the start of the name, so whatever follows ".bad" is accepted.
    bool asideKept = false;
    for (const auto& e : fs::directory_iterator(rig.savePath().parent_path()))
        if (e.path().filename().string().find("QZ_pref1.conf.bad") == 0) asideKept = true;
    EXPECT_TRUE(asideKept);
}

TEST(LevelSaveFile, ResumePointIsWrittenBeforeTheScenesOwnWorkAndNeverByCloseUps) {
    KitRig rig;
    rig.open();
    std::vector<std::string> seen;
    // Notes the resume point as it stands when the scene's handler runs: "main1=main1" shows it
    // was already written, "iner1=main1" that the close-up left it alone.
    rig.spy->onScene = [&](kit::GameMc& g, const std::string& label) {
        seen.push_back(label + "=" + g.sharedobj().get("labelname").stringOr("?"));
    };
    rig.newGame();
    rig.clip->gotoAndStop("iner1");
    rig.game->storeData();  // a pause here
    EXPECT_EQ(seen, (std::vector<std::string>{"main1=main1", "iner1=main1"}));
    EXPECT_EQ(rig.readSave().get("labelname").stringOr(""), "main1");
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

TEST(LevelSaveFile, AGameLeftByHomeComesBackWholeOnContinue) {
    KitRig rig;
    rig.open();
    rig.newGame();
    // Offers pickA as picture 16 under rod_taken1; the tap then takes it, and the run gives the
    // pick-up time to finish.
    rig.game->object_takenfun(rig.at("pickA"), 16, "rod_taken1");
    rig.tap("pickA");
    rig.run(2000);
    rig.game->setFlag("Clue1_Saw");
    rig.game->timeCount = 42;
    rig.game->sharedobj().set("timeCount", 42);
    rig.tap("main2");
    // The test makes no storeData call of its own: leaving by Home has to get the room, flags and
    // bar to disk.
    rig.game->Homeclickfun();

    rig.reopen();
    EXPECT_TRUE(rig.at("btnContinue")->visible());
    rig.continueGame();
    EXPECT_EQ(rig.label(), "main2");
    EXPECT_EQ(rig.game->timeCount, 42);
    EXPECT_TRUE(rig.game->flag("rod_taken1"));
    EXPECT_TRUE(rig.game->flag("Clue1_Saw"));
    EXPECT_FALSE(rig.game->flag("card_taken1"));
    EXPECT_EQ(rig.game->bar().slot(1).frame, 16);
    EXPECT_TRUE(rig.game->slotClip(1)->visible());
    EXPECT_FALSE(rig.game->bar().slot(2).placed);
}

}  // namespace
}  // namespace wm::test
