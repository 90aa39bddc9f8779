// The rooms as places: their text boxes, the arrows between them, the map at the last room.
#include <gtest/gtest.h>

#include <tuple>

#include "bank_rig.h"
#include "save_fixture.h"

namespace wm::test {
namespace {

TEST(Level02Rooms, TextBoxesStayClosedOnceClosedUntilANewGame) {
    for (auto [room, box, flag] : {std::tuple{"main2", "main2pop", "puzzlesolved79"},
                                   std::tuple{"main3", "main3pop", "puzzlesolved80"}}) {
        SCOPED_TRACE(room);
        BankRig r;
        r.newGame();
        r.go(room);
        EXPECT_EQ(r.frameOf(box), 1);
        r.tap(std::string(box) + "/btn");
        EXPECT_EQ(r.frameOf(box), 2);
        EXPECT_TRUE(r.game->flag(flag));
        EXPECT_EQ(r.game->sharedobj().get(flag).boolOr(false), true);
        r.go("main1");
        r.go(room);
        EXPECT_EQ(r.frameOf(box), 2);

        r.continueWith(r.game->sharedobj());
        r.go(room);
        EXPECT_EQ(r.frameOf(box), 2) << "kept in the save file";

        r.clip->gotoAndStop("start");
        r.newGame();
        r.go(room);
        EXPECT_EQ(r.frameOf(box), 1) << "a new game shows it again";
    }
}

// The route between the rooms once every door is open: each arrow leads where its name says.
TEST(Level02Rooms, ArrowsAndOpenDoorsJoinTheRooms) {
    BankRig r;
    r.newGame();
    r.set({"puzzlesolved8", "puzzlesolved18", "puzzlesolved34", "puzzlesolved38", "handprint_hit",
           "puzzlesolved79", "puzzlesolved80"});
    r.go("zoom1");  // main1 is set on its next entry
    const std::tuple<const char*, const char*, const char*> route[] = {
        {"main1", "puzz8v/main2", "main2"}, {"main2", "bmain1", "main1"},  {"main2", "puzm2/main3", "main3"},
        {"main3", "main2", "main2"},        {"main2", "cashroom/main4", "main4"}, {"main4", "main2", "main2"},
        {"main2", "manroom/main5", "main5"}, {"main5", "main2", "main2"},  {"main3", "adoor/main6", "main6"},
        {"main6", "dmain3", "main3"},
    };
    for (auto [from, hotspot, to] : route) {
        SCOPED_TRACE(std::string(from) + " " + hotspot);
        r.go(from);
        r.run(100);
        r.tap(hotspot);
        EXPECT_EQ(r.label(), to);
        EXPECT_EQ(r.game->currentlabel, to) << "the resume point";
    }
    // every close view hotspot of the rooms leads to its view
    for (auto [room, hotspot] : {std::pair{"main1", "zoom7"}, std::pair{"main2", "zoom22"}, std::pair{"main3", "zoom41"},
                                 std::pair{"main4", "zoom43"}, std::pair{"main5", "zoom60"}, std::pair{"main6", "zoom61"}}) {
        r.go(room);
        r.tap(hotspot);
        EXPECT_EQ(r.label(), hotspot);
    }
}

TEST(Level02Rooms, TheLastRoomTakesTheMapOutOfTheBar) {
    BankRig r;
    r.continueWith(savedGame("main3", {5, 21, 13}));
    ASSERT_TRUE(r.shows(21));
    r.go("main6");
    EXPECT_FALSE(r.shows(21));
    EXPECT_TRUE(r.shows(5));
    EXPECT_EQ(r.game->bar().slot(2).frame, 13) << "the bar is packed";
    r.go("main3");
    r.go("main6");  // nothing more to take
    EXPECT_TRUE(r.shows(5));
    EXPECT_TRUE(r.shows(13));
}

}  // namespace
}  // namespace wm::test
