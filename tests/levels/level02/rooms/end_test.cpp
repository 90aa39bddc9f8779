// Level 2's congratulation screen.
#include <gtest/gtest.h>

#include "bank_rig.h"
#include "save_fixture.h"

namespace wm::test {
namespace {

TEST(Level02End, TheCongratulationScreenScoresEmptiesTheSaveAndGoesHome) {
    BankRig r;
    r.continueWith(savedGame("main6", {5}, {"puzzlesolved3"}));
    r.game->timeCount = 1234;
    r.shell->calls.clear();
    r.go("cong");
    EXPECT_EQ(r.at("score")->text(), "810");
    EXPECT_FALSE(r.game->clipState().sount);
    EXPECT_FALSE(r.game->flag("puzzlesolved3"));
    EXPECT_FALSE(r.readSave().has("saved")) << "no Continue after the end";
    EXPECT_EQ(r.shell->calls, (std::vector<std::string>{"gamecompletefunction", "levelComplete", "checkRFun"}));

    // level 2's Home writes the (empty) save object once more before the level goes
    std::filesystem::remove(r.dir / "private" / "QZ_pref2.conf");
    r.tap("Homebtn");
    EXPECT_EQ(r.shell->calls.back(), "rootcallfunction");
    EXPECT_FALSE(r.clip->parent()) << "the level left the screen";
    ASSERT_TRUE(std::filesystem::exists(r.dir / "private" / "QZ_pref2.conf"));
    EXPECT_FALSE(r.readSave().has("saved"));
}

}  // namespace
}  // namespace wm::test
