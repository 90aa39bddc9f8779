// Level 1's class on its clip: the screens from "start" to a scene and back home, the score screen.
#include <gtest/gtest.h>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

namespace amf = rt::amf;

TEST(Screens, StartThroughInstructionsToTheFirstRoomAndHomeAgain) {
    KitRig rig;
    rig.open();
    EXPECT_EQ(rig.label(), "start");
    EXPECT_FALSE(rig.at("btnContinue")->visible());  // first start: nothing to continue
    EXPECT_TRUE(std::filesystem::exists(rig.savePath()));

    rig.newGame();
    EXPECT_EQ(rig.label(), "main1");
    EXPECT_TRUE(rig.game->clipState().sount);
    EXPECT_EQ(rig.spy->scenes, (std::vector<std::string>{"main1"}));

    rig.tap("main2");
    EXPECT_EQ(rig.label(), "main2");
    rig.game->Homeclickfun();  // the in-game menu's Home
    EXPECT_FALSE(rig.clip->parent());
    EXPECT_EQ(rig.label(), "start");
    amf::Value saved = rig.readSave();
    EXPECT_EQ(saved.get("saved").stringOr(""), "saved");
    EXPECT_EQ(saved.get("labelname").stringOr(""), "main2");
    EXPECT_EQ(saved.get("inven34").size(), 0u);

    // opened again in the same run: the same object, offering Continue, back in main2
    rig.reopen();
    rig.continueGame();
    EXPECT_EQ(rig.label(), "main2");
}

TEST(Screens, LabelsOutsideTheTableGetNoHandler) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.clip->gotoAndStop("zoom43");
    rig.clip->gotoAndStop("zoom14");
    EXPECT_EQ(rig.spy->scenes, (std::vector<std::string>{"main1", "zoom14"}));
    EXPECT_EQ(rig.game->currentlabel, "zoom14");
}

TEST(Screens, BoyAnimationKeepsPlayUnpressable) {
    KitRig rig;
    rig.open();
    rig.run(30);  // one tick: the boy still plays and holds the input lock
    EXPECT_TRUE(rig.game->inputLocked());
    rig.at("btnPlay")->gotoAndStop(3);  // even with Play's intro done, it cannot be pressed
    rig.tap("btnPlay");
    EXPECT_EQ(rig.label(), "start");
    rig.run(500);
    EXPECT_FALSE(rig.game->inputLocked());
    rig.tap("btnPlay");
    EXPECT_EQ(rig.label(), "inst");
}

TEST(Screens, CongratulationScoresEmptiesTheSaveAndCallsTheShellInOrder) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->timeCount = 600;
    rig.game->setFlag("card_taken1");
    rig.clip->gotoAndStop("cong");
    EXPECT_EQ(rig.at("score")->text(), "1667");
    EXPECT_FALSE(rig.game->clipState().sount);
    EXPECT_FALSE(rig.game->flag("card_taken1"));
    EXPECT_FALSE(rig.readSave().has("saved"));
    EXPECT_EQ(rig.shell->calls, (std::vector<std::string>{"gamecompletefunction", "checkRFun", "levelComplete"}));

    rig.tap("Final_Share");
    EXPECT_EQ(rig.shell->calls.back(), "sFun");
    rig.tap("playagnbtn");
    EXPECT_EQ(rig.label(), "start");
    EXPECT_FALSE(rig.at("btnContinue")->visible());
}

// A pause met in an ending can outlive the game it stopped (the popup's continue reaches only a
// game in play): whichever way the next game begins, its clock counts.
TEST(Screens, EveryGameStartBeginsUnpaused) {
    enum class Start { Play, Continue, PlayAgain };
    for (Start start : {Start::Play, Start::Continue, Start::PlayAgain}) {
        SCOPED_TRACE(static_cast<int>(start));
        KitRig rig;
        if (start == Start::Continue) rig.writeSave(savedGame("main2"));
        rig.open();
        if (start == Start::PlayAgain) {
            rig.newGame();
            rig.clip->gotoAndStop("cong");
        }
        rig.game->clipState().pausevar = true;
        rig.game->pausevar = true;
        if (start == Start::PlayAgain) {
            rig.tap("playagnbtn");
            rig.run(1000);
        }
        if (start == Start::Continue)
            rig.continueGame();
        else
            rig.newGame();
        EXPECT_FALSE(rig.game->clipState().pausevar);
        EXPECT_FALSE(rig.game->pausevar);
        const int before = rig.game->timeCount;
        rig.run(2000);
        EXPECT_EQ(rig.game->timeCount, before + 2);
    }
}

TEST(Screens, OtherLevelsCallTheShellInTheirOwnOrder) {
    KitRig rig;
    rig.open(2);
    rig.newGame();
    rig.clip->gotoAndStop("cong");
    EXPECT_EQ(rig.at("score")->text(), "1000000");  // finished before the first tick
    EXPECT_EQ(rig.shell->calls, (std::vector<std::string>{"gamecompletefunction", "levelComplete", "checkRFun"}));
    rig.tap("Homebtn");
    EXPECT_EQ(rig.shell->calls.back(), "rootcallfunction");
    EXPECT_FALSE(rig.clip->parent());
}

TEST(Screens, WalkthroughAndCommentPassTheLevelsNumber) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.tap("WalkThroughMc");
    rig.tap("commentMc");
    EXPECT_EQ(rig.shell->calls, (std::vector<std::string>{"walktr 1", "commentFun 1"}));
}

}  // namespace
}  // namespace wm::test
