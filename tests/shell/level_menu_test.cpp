// The level menu: icons select, the large picture opens, the arrows turn pages.
#include <gtest/gtest.h>

#include "tests/shell/shell_rig.h"

namespace wm::test {
namespace {

TEST(LevelMenu, ArrowsTurnPagesAndHideAtTheEnds) {
    ShellRig rig;
    rig.toMenu();
    auto pages = rig.find("icon_clip1");
    auto l1 = rig.find("L1"), l2 = rig.find("L2");
    ASSERT_EQ(pages->totalFrames(), 2);

    rig.downAt(l2);
    EXPECT_EQ(pages->currentFrame(), 2);
    EXPECT_TRUE(l1->visible());
    EXPECT_FALSE(l2->visible());

    rig.downAt(l1);
    EXPECT_EQ(pages->currentFrame(), 1);
    EXPECT_FALSE(l1->visible());
    EXPECT_TRUE(l2->visible());

    rig.shell->funNavigate(l1);  // already on the first page
    EXPECT_EQ(pages->currentFrame(), 1);
}

TEST(LevelMenu, IconsSelectTheirPictureOnEveryPageAndOpenNothing) {
    ShellRig rig;
    rig.toMenu();
    auto picture = rig.find("icon_clip2");
    rig.downAt(rig.find("icon_clip1/a4"));
    EXPECT_EQ(picture->currentFrame(), 4);
    EXPECT_FALSE(picture->find("mc")->isPlaying());

    rig.downAt(rig.find("L2"));
    EXPECT_EQ(picture->currentFrame(), 4);  // turning a page leaves the picture
    rig.downAt(rig.find("icon_clip1/a11"));
    EXPECT_EQ(picture->currentFrame(), 11);
    rig.run(1000);
    EXPECT_EQ(rig.shell->currentLevel(), "");
    EXPECT_EQ(rig.shell->lastScene(), nullptr);
}

TEST(LevelMenu, ThePictureOpensTheSelectedLevelOrLevelOne) {
    for (int chosen : {0, 2}) {
        ShellRig rig;
        rig.toMenu();
        if (chosen) {
            rig.downAt(rig.find("L2"));
            rig.downAt(rig.find("icon_clip1/a8"));
            rig.downAt(rig.find("L1"));
            rig.downAt(rig.find("icon_clip1/a2"));
        }
        rig.downAt(rig.find("icon_clip2"));
        EXPECT_EQ(rig.find("txtInfo")->text(), "load game");
        EXPECT_EQ(rig.shell->currentLevel(), std::to_string(chosen ? chosen : 1));
    }
}

// The text line speaks to the player, and of the moment: a completed level's word is gone once
// the menu is back.
TEST(LevelMenu, LevelCompleteSaysSoUntilTheMenuIsBack) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    rig.level(1)->play();
    rig.shell->levelComplete();
    EXPECT_EQ(rig.find("txtInfo")->text(), "Level 1 complete");
    rig.level(1)->goHome();
    EXPECT_EQ(rig.find("txtInfo")->text(), "");
    rig.downAt(rig.find("icon_clip2"));
    EXPECT_EQ(rig.find("txtInfo")->text(), "load game");
}

}  // namespace
}  // namespace wm::test
