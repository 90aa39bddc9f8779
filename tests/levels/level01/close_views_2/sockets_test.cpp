// The piece sockets of "zoom58" (six interchangeable pieces) and "zoom37" (four pieces, each its
// own hole, then a dial lock).
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_2/views_rig.h"

namespace wm::test {
namespace {

constexpr const char* kSquare = "fmain11_squrehit";
constexpr const char* kCircle = "fmain7_circle";

std::string hole(const char* socket, int k) { return std::string(socket) + "/i" + std::to_string(k); }

bool atLast(const rt::ClipPtr& c) { return c && c->currentFrame() == c->totalFrames(); }

// Fills all six holes of "zoom58", always with the piece in slot 1, in a scrambled hole order.
void fillSquareSocket(ViewsRig& rig) {
    for (int k : {6, 2, 5, 1, 4, 3}) {
        rig.drop(1, hole(kSquare, k));
        EXPECT_TRUE(rig.game->flag("dinkhit" + std::to_string(k))) << "hole " << k;
        EXPECT_FALSE(rig.locked());  // a piece alone locks nothing
    }
}

TEST(Sockets, SixPiecesInAnyOrderOpenTheSocketASecondLater) {
    ViewsRig rig(savedGame("zoom58", {38, 9, 25, 12, 10, 11}));
    fillSquareSocket(rig);
    EXPECT_TRUE(rig.game->flag("dinksolved1"));
    EXPECT_FALSE(rig.game->bar().slot(1).placed);
    rig.run(900);
    EXPECT_EQ(rig.at(kSquare)->currentFrame(), 1);
    rig.run(200);
    EXPECT_TRUE(rig.locked());
    EXPECT_EQ(rig.playedSounds().back(), "Level1_slide");
    rig.run(1000);
    EXPECT_TRUE(atLast(rig.at(kSquare)));
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.armedPickup(), rig.at(std::string(kSquare) + "/oc"));
    EXPECT_EQ(rig.game->pickups[0].Object_curfrm, 41);
}

// Leaving within the second must not leave input locked in the next scene; the socket shows
// itself open on the way back.
TEST(Sockets, ASocketCompletedJustBeforeLeavingLocksNothingElsewhere) {
    ViewsRig rig(savedGame("zoom58", {38, 9, 25, 12, 10, 11}));
    fillSquareSocket(rig);
    rig.enter("main11");
    const size_t sounds = rig.playedSounds().size();
    rig.run(2000);
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.playedSounds().size(), sounds);
    rig.enter("zoom58");
    EXPECT_TRUE(atLast(rig.at(kSquare)));
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.game->pickups[0].Object_curfrm, 41);
}

TEST(Sockets, FilledHolesAreShownFilledOnTheNextVisit) {
    ViewsRig rig(savedGame("zoom58", {}, {"dinkhit2", "dinkhit5"}));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(atLast(rig.at(hole(kSquare, k))), k == 2 || k == 5) << "hole " << k;
    ViewsRig circle(savedGame("zoom37", {}, {"winkhit3"}));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(atLast(circle.at(hole(kCircle, k))), k == 3) << "hole " << k;
}

// Each puzzle piece has its own hole; the filled socket shows its dial lock, which needs no clue.
TEST(Sockets, TheCircleTakesItsFourPiecesThenItsLockGivesTheLever) {
    ViewsRig rig(savedGame("zoom37", {37, 40, 39, 45}));
    const struct {
        int item, hole;
    } pieces[] = {{37, 3}, {40, 4}, {39, 1}, {45, 2}};
    for (const auto& p : pieces) {
        ASSERT_EQ(rig.game->bar().slot(1).frame, p.item);
        rig.drop(1, kCircle);
        EXPECT_TRUE(rig.game->flag("winkhit" + std::to_string(p.hole))) << "item " << p.item;
    }
    EXPECT_TRUE(rig.game->flag("winksolved1"));
    rig.run(1100);
    EXPECT_EQ(rig.at(kCircle)->currentLabel(), "b");
    EXPECT_FALSE(rig.locked());

    for (int k = 1; k <= 4; ++k)
        for (int f = 1; f < 3; ++f) rig.tap(std::string(kCircle) + "/N" + std::to_string(k));
    rig.tap(std::string(kCircle) + "/lock1");
    EXPECT_TRUE(rig.game->flag("num24_Corrected"));
    EXPECT_EQ(rig.playedSounds().back(), "Level1_slide");
    rig.run(1000);
    EXPECT_TRUE(atLast(rig.at(kCircle)));
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.game->pickups[0].Object_curfrm, 30);

    // a later visit restores the opened socket straight to its end
    rig.enter("main7");
    rig.enter("zoom37");
    EXPECT_TRUE(atLast(rig.at(kCircle)));
}

}  // namespace
}  // namespace wm::test
