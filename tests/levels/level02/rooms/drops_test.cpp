// Drops whose effects reach the rooms, through the kit's drag and release on the level class.
#include <gtest/gtest.h>

#include "bank_rig.h"
#include "save_fixture.h"

namespace wm::test {
namespace {

// Stand-ins for two close views of another group, as much as these drops need.
constexpr kit::ClipNeed kZoom21[] = {{.path = "downbtn"}, {.path = "puzz21", .frames = 4}};
constexpr kit::ClipNeed kZoom19[] = {
    {.path = "downbtn"},
    {.path = "puzz19", .frames = 3, .w = 120, .h = 60},
    {.path = "puzz19/i", .count = 4, .on = {1, 1}, .w = 16, .h = 16},
};
constexpr kit::SceneNeeds kViews[] = {{"zoom21", kZoom21}, {"zoom19", kZoom19}};

void drag(BankRig& r, int picture, const std::string& onto) {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        if (!r.game->bar().slot(k).placed || r.game->bar().slot(k).frame != picture) continue;
        r.down("mcContent/mcContainer/i" + std::to_string(k));
        const rt::Point to = r.centre(onto);
        r.loop.pointerMove(to);
        r.up(to);
        return;
    }
    ADD_FAILURE() << "no slot holds item " << picture;
}

TEST(Level02Drops, TheAccessCardLeavesForTheRoomWhoseDoorThenOpens) {
    BankRig r(kViews);
    r.continueWith(savedGame("zoom21", {12, 5}));
    drag(r, 12, "puzz21");
    ASSERT_EQ(r.label(), "main2");
    EXPECT_TRUE(r.game->flag("asscesscard_hit1"));
    EXPECT_FALSE(r.shows(12));
    EXPECT_TRUE(r.locked());
    r.run(600);
    EXPECT_TRUE(r.game->flag("puzzlesolved18"));
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.frameOf("puzm2"), r.at("puzm2")->totalFrames());
}

TEST(Level02Drops, ASymbolTurnsItsHoleOpaqueWithInputFree) {
    BankRig r(kViews);
    r.continueWith(savedGame("zoom19", {10}));
    r.at("puzz19/i3")->setAlpha(0);  // as the view's own first frame leaves an empty hole
    drag(r, 10, "puzz19");
    EXPECT_TRUE(r.game->flag("coin_hit3"));
    EXPECT_EQ(r.at("puzz19/i3")->alpha(), 1);
    EXPECT_EQ(r.frameOf("puzz19/i3"), 1) << "nothing plays";
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.label(), "zoom19");
}

}  // namespace
}  // namespace wm::test
