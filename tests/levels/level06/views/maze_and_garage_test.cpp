// The maze of zoom33 on its clips, and the garage's chain of main1.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "garage_rig.h"
#include "levels/level06/tables/puzzle_tables.h"

namespace wm::test {
namespace {

using levels::level06::DOWN_MOVE;
using levels::level06::RIGHT_MOVE;
using levels::level06::TOP_MOVE;

// Cells are numbered from 0 row by row, seven to a row, so a push down adds 7: the ball on cell 21
// (3/0) lands on 28 (4/0).
std::string cell(int k) { return "puzz33/n" + std::to_string(k); }
std::string button(int d) { return "puzz33/s" + std::to_string(d); }

// One press and release moves the selected ball by one cell, so times is the distance. The comma
// makes both calls the loop's body, with the press first.
void push(GarageRig& r, int d, int times = 1) {
    for (int i = 0; i < times; ++i) r.down(button(d)), r.up(r.centre(button(d)));
}

TEST(Level06Maze, ASelectionOfAnEarlierVisitMovesNothingInTheNext) {
    GarageRig r;
    r.newGame();
    r.set({"puzzlesolved63"});
    r.go("zoom33");
    ASSERT_EQ(r.frameOf("puzz33"), 2);
    r.tap(cell(21));  // the violet ball
    push(r, DOWN_MOVE);
    EXPECT_EQ(r.frameOf(cell(28)), 3);
    EXPECT_EQ(r.frameOf("puzz33/y1"), 2) << "4/0 is a key cell of group y";
    // The ball was left on 28 and still selected. Coming back must undo both: 21 shows the ball
    // again, and the push below finds no selection to act on.
    r.go("main3");
    r.go("zoom33");
    EXPECT_EQ(r.frameOf(cell(21)), 3) << "every visit starts from the start layout";
    EXPECT_EQ(r.frameOf("puzz33/y1"), 1);
    push(r, DOWN_MOVE);
    EXPECT_EQ(r.frameOf(cell(21)), 3) << "no ball tapped in this visit: nothing moves";
    EXPECT_EQ(r.frameOf(cell(28)), 1);
}

TEST(Level06Maze, TheSolutionOpensTheBoxAndOffersThePaper) {
    GarageRig r;
    r.newGame();
    r.set({"puzzlesolved63"});
    r.go("zoom33");
    struct Step {
        int cell;
        std::vector<std::pair<int, int>> moves;
    };
    // Each step names a ball by its start cell. The order matters, as later balls pass through
    // cells that earlier ones have left: the ball from 21 goes 28, 35, 36, and 36 was the start of
    // the ball before it. The last ball comes down the left column from 0 to 35, through 21
    // itself, and ends on 5 after its remaining pushes.
    const Step route[] = {
        {54, {{TOP_MOVE, 3}}},
        {49, {{TOP_MOVE, 1}}},
        {36, {{DOWN_MOVE, 1}, {RIGHT_MOVE, 3}, {TOP_MOVE, 5}}},
        {21, {{DOWN_MOVE, 2}, {RIGHT_MOVE, 1}, {DOWN_MOVE, 1}, {RIGHT_MOVE, 5}, {TOP_MOVE, 5}}},
        {0, {{DOWN_MOVE, 5}, {RIGHT_MOVE, 1}, {DOWN_MOVE, 1}, {RIGHT_MOVE, 3}, {TOP_MOVE, 4}, {RIGHT_MOVE, 1}, {TOP_MOVE, 2}}},
    };
    for (const Step& s : route) {
        // One tap serves all of a ball's pushes, because the selection travels with the ball.
        r.tap(cell(s.cell));
        for (auto [d, n] : s.moves) push(r, d, n);
    }
    EXPECT_TRUE(r.flag("puzzlesolved60"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("puzz33"), r.at("puzz33")->totalFrames());
    EXPECT_FALSE(r.locked());
    r.tap("puzz33/mc");
    r.run(2500);
    EXPECT_TRUE(r.inBar(31));
}

TEST(Level06Garage, TheStoneTheCarTheDoorAndTheJack) {
    GarageRig r;
    r.newGame();
    EXPECT_FALSE(r.at("stonez1")->buttonMode()) << "inert until the fire stick is in the car";
    r.set({"bomb", "firestick_hit"});
    // The flags were set while main1 was already showing, so the test leaves and returns to let
    // the scene's entry pick them up.
    r.go("zoom1");
    r.go("main1");
    ASSERT_TRUE(r.at("stonez1")->buttonMode());
    r.tap("stonez1");
    EXPECT_TRUE(r.flag("puzzlesolved3"));
    // One tap starts the whole chain: puzzlesolved3 is set at once, the other two flags during
    // this wait, and the door stops part way at frame 96.
    r.run(5000);
    EXPECT_TRUE(r.flag("puzzlesolved5"));
    EXPECT_TRUE(r.flag("puzzlesolved4"));
    EXPECT_EQ(r.frameOf("doorz1"), 96);
    EXPECT_FALSE(r.locked());
    // the snow bomb on the door plays it on, and the jack 300 ms later
    r.continueWith(savedGame("main1", {"bomb", "firestick_hit", "puzzlesolved3", "puzzlesolved5", "puzzlesolved4"}, {4}));
    // The restored scene must stand where the played chain stopped, at frame 96, or the bomb would
    // play the door on from the wrong place.
    EXPECT_EQ(r.frameOf("doorz1"), 96);
    r.dropItem(4, "doorz1");
    EXPECT_TRUE(r.flag("bomb_hit"));
    r.run(5000);
    EXPECT_EQ(r.frameOf("doorz1"), r.at("doorz1")->totalFrames());
    EXPECT_EQ(r.frameOf("jack"), r.at("jack")->totalFrames());
    EXPECT_FALSE(r.locked());
    r.tap("doorz1/main2");
    EXPECT_EQ(r.label(), "main2");
}

}  // namespace
}  // namespace wm::test
