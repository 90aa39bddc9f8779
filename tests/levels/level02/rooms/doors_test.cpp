// The doors between the rooms: closed, opening once in front of the player, open for good.
#include <gtest/gtest.h>

#include "bank_rig.h"

namespace wm::test {
namespace {

bool isButton(const BankRig& r, const std::string& path) {
    rt::ClipPtr c = r.at(path);
    return c && c->buttonMode();
}

TEST(Level02Doors, TheFirstDoorOpensOnceWithInputFree) {
    BankRig r;
    r.newGame();
    EXPECT_EQ(r.frameOf("puzz8v"), 1);
    EXPECT_TRUE(isButton(r, "puzz8v/zoom8"));

    r.go("zoom8");
    r.set({"kingkey_hit"});
    r.go("main1");
    EXPECT_TRUE(r.at("puzz8v")->isPlaying());
    EXPECT_FALSE(r.locked());
    EXPECT_TRUE(r.game->flag("puzzlesolved8"));
    EXPECT_TRUE(r.game->flag("puzzlesolved73")) << "zoom8 sends the player here only once";

    // left while it moves: open at the next entry, the way on live
    r.go("zoom1");
    r.go("main1");
    EXPECT_EQ(r.frameOf("puzz8v"), r.at("puzz8v")->totalFrames());
    EXPECT_FALSE(r.at("puzz8v")->isPlaying());
    EXPECT_TRUE(isButton(r, "puzz8v/main2"));
    r.tap("puzz8v/main2");
    EXPECT_EQ(r.label(), "main2");
}

// The access card at zoom21 sends the player to main2, where the door opens under the input lock
// 200 ms later; only its end records it open, so a game saved meanwhile plays it again.
TEST(Level02Doors, TheCardDoorOpensAfterAPauseAndIsKeptOpenOnlyAtItsEnd) {
    BankRig r;
    r.newGame();
    r.set({"asscesscard_hit1"});
    r.go("main2");
    EXPECT_TRUE(r.locked());
    EXPECT_TRUE(r.game->flag("puzzlesolved74"));
    EXPECT_EQ(r.frameOf("puzm2"), 1);
    r.run(150);
    EXPECT_EQ(r.frameOf("puzm2"), 1);
    EXPECT_FALSE(r.game->flag("puzzlesolved18"));
    r.run(400);
    EXPECT_EQ(r.frameOf("puzm2"), r.at("puzm2")->totalFrames());
    EXPECT_TRUE(r.game->flag("puzzlesolved18"));
    EXPECT_FALSE(r.locked());
    EXPECT_TRUE(isButton(r, "puzm2/main3"));

    r.go("main1");
    r.go("main2");
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.frameOf("puzm2"), r.at("puzm2")->totalFrames());
    EXPECT_EQ(r.frameOf("cardpin"), r.at("cardpin")->totalFrames());
    r.tap("puzm2/main3");
    EXPECT_EQ(r.label(), "main3");
}

// Its delayed step never plays a door of a scene the player has left, nor leaves input locked.
TEST(Level02Doors, TheCardDoorsPauseEndsWithTheScene) {
    BankRig r;
    r.newGame();
    r.set({"asscesscard_hit1"});
    r.go("main2");
    ASSERT_TRUE(r.locked());
    r.go("zoom9");
    r.run(300);
    EXPECT_FALSE(r.locked());
    EXPECT_FALSE(r.game->flag("puzzlesolved18"));
    r.go("main2");  // and it opens on the next entry
    r.run(600);
    EXPECT_TRUE(r.game->flag("puzzlesolved18"));
    EXPECT_FALSE(r.locked());
}

TEST(Level02Doors, TheCashRoomOpensAtOnceUnderTheLock) {
    BankRig r;
    r.newGame();
    r.set({"blackkey_hit"});
    r.go("main2");
    EXPECT_TRUE(r.locked());
    EXPECT_TRUE(r.at("cashroom")->isPlaying());
    EXPECT_TRUE(r.game->flag("puzzlesolved34"));
    EXPECT_TRUE(r.game->flag("puzzlesolved75"));
    r.run(500);
    EXPECT_FALSE(r.locked());
    r.tap("cashroom/main4");
    EXPECT_EQ(r.label(), "main4");
    r.tap("main2");
    EXPECT_EQ(r.frameOf("cashroom"), r.at("cashroom")->totalFrames());
    EXPECT_FALSE(r.at("cashroom")->isPlaying());
}

TEST(Level02Doors, CodesOpenTheirDoorsWithoutAnAnimation) {
    BankRig r;
    r.newGame();
    r.set({"puzzlesolved38"});
    r.go("main2");
    EXPECT_EQ(r.frameOf("manroom"), 2);
    EXPECT_FALSE(r.locked());
    r.tap("manroom/main5");
    EXPECT_EQ(r.label(), "main5");

    r.set({"puzzlesolved33"});
    r.go("main3");
    EXPECT_EQ(r.frameOf("adoor"), 2);
    EXPECT_TRUE(r.game->flag("puzzlesolved77")) << "zoom40 sends the player here only once";
    EXPECT_FALSE(r.game->flag("puzzlesolved76"));
    EXPECT_FALSE(r.at("adoor/main6"));

    r.set({"handprint_hit"});
    r.go("main1");
    r.go("main3");
    EXPECT_EQ(r.frameOf("adoor"), 3);
    EXPECT_TRUE(r.game->flag("puzzlesolved76"));
    r.tap("adoor/main6");
    EXPECT_EQ(r.label(), "main6");
}

}  // namespace
}  // namespace wm::test
