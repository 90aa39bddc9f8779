// zoom28: five symbols fill their own places in any order; the socket opens 300 ms after the
// fifth and the wood box inside can be taken then or on any later visit.
#include <gtest/gtest.h>

#include "tests/levels/level02/views_b/views_rig.h"

namespace wm::levels::level02::test {
namespace {

// picture of the symbol for places i1 to i5
constexpr int kSymbol[] = {0, 19, 17, 15, 18, 16};

double placeAlpha(const ViewsRig& rig, int k) { return rig.at("puzz28/i" + std::to_string(k))->alpha(); }

TEST(SymbolSocket, EachSymbolFillsItsOwnPlaceWithInputFreeAndTheFifthOpensTheSocket) {
    ViewsRig rig;
    rig.startAt("zoom28", {}, {16, 18, 15, 17, 19});
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(placeAlpha(rig, k), 0);

    // diamond, mobile, lock, symbol: slot 1 each time, as the bar packs
    for (int place : {5, 4, 3, 2}) {
        SCOPED_TRACE(place);
        rig.drop(1, "puzz28");
        EXPECT_TRUE(rig.g().flag("symbol_hit" + std::to_string(place)));
        EXPECT_EQ(placeAlpha(rig, place), 1);
        EXPECT_FALSE(rig.inBar(kSymbol[place]));
        EXPECT_FALSE(rig.g().inputLocked());
    }
    EXPECT_EQ(placeAlpha(rig, 1), 0);
    EXPECT_FALSE(rig.g().flag("puzzlesolved24"));

    rig.drop(1, "puzz28");  // the atm card, last
    EXPECT_TRUE(rig.g().flag("puzzlesolved24"));
    EXPECT_EQ(rig.frameOf("puzz28"), 1);
    rig.run(250);
    EXPECT_EQ(rig.frameOf("puzz28"), 1);
    EXPECT_FALSE(rig.g().inputLocked());
    rig.run(100);
    EXPECT_TRUE(rig.g().inputLocked());
    rig.run(1000);
    EXPECT_FALSE(rig.g().inputLocked());
    EXPECT_TRUE(rig.at("puzz28/mc"));
}

// Left lying after the socket opened, the wood box is still there to take, also in a continued game.
TEST(SymbolSocket, TheWoodBoxLeftLyingIsOfferedOnTheSolvedFrame) {
    ViewsRig rig;
    rig.startAt("zoom28",
                {"puzzlesolved24", "symbol_hit1", "symbol_hit2", "symbol_hit3", "symbol_hit4", "symbol_hit5"});
    EXPECT_EQ(rig.frameOf("puzz28"), 3);
    ASSERT_LT(3, rig.at("puzz28")->totalFrames());  // the art's open socket is not its last frame
    rig.tap("puzz28/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(20));
    EXPECT_TRUE(rig.g().flag("yellowbox"));
    rig.go("main3");
    rig.go("zoom28");
    EXPECT_FALSE(rig.at("puzz28/mc")->visible());
}

// Leaving during the 300 ms leaves no lock behind and no clip playing; the next entry shows it open.
TEST(SymbolSocket, LeavingBeforeTheSocketOpensLocksNothing) {
    ViewsRig rig;
    rig.startAt("zoom28", {"symbol_hit1", "symbol_hit2", "symbol_hit3", "symbol_hit4"}, {16});
    rig.drop(1, "puzz28");
    rig.tap("downbtn");
    rig.run(1000);
    EXPECT_EQ(rig.label(), "main3");
    EXPECT_FALSE(rig.g().inputLocked());
    rig.go("zoom28");
    EXPECT_EQ(rig.frameOf("puzz28"), 3);
    EXPECT_TRUE(rig.at("puzz28/mc")->visible());
}

}  // namespace
}  // namespace wm::levels::level02::test
