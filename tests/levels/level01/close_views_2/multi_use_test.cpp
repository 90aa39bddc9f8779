// The chisel and the hammer are used twice each: the first use gives the item back half-way
// through its target's animation, the second takes it out of the bar, in either order.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_2/views_rig.h"

namespace wm::test {
namespace {

struct Use {
    const char* view;
    const char* target;  // its hit area f takes the drop
};

struct MultiUseCase {
    int item;
    Use first, second;
};

TEST(MultiUse, TheFirstUseGivesTheItemBackTheSecondTakesItInEitherOrder) {
    const Use dust{"zoom36", "fmain7_dust1"}, door{"zoom52", "fmain10_door1"};
    const Use key1{"zoom65", "fmain12_key1"}, key2{"zoom67", "fmain12_key2"};
    const MultiUseCase cases[] = {{33, dust, door}, {33, door, dust}, {31, key1, key2}, {31, key2, key1}};
    for (const MultiUseCase& c : cases) {
        SCOPED_TRACE(std::string(c.first.view) + " then " + c.second.view);
        ViewsRig rig(savedGame(c.first.view, {c.item, 8}));
        rig.drop(1, std::string(c.first.target) + "/f");
        EXPECT_TRUE(rig.locked());
        EXPECT_EQ(rig.slotWith(c.item), 1);  // kept in its slot while it is away
        EXPECT_FALSE(rig.shown(c.item));
        rig.run(3000);
        EXPECT_TRUE(rig.shown(c.item));
        EXPECT_FALSE(rig.locked());
        rt::ClipPtr first = rig.at(c.first.target);
        EXPECT_EQ(first->currentFrame(), first->totalFrames());

        rig.enter(c.second.view);
        rig.drop(1, std::string(c.second.target) + "/f");
        rig.run(3000);
        EXPECT_EQ(rig.slotWith(c.item), 0);
        EXPECT_EQ(rig.slotWith(8), 1);  // the bar is packed
        EXPECT_FALSE(rig.locked());

        // both targets stay done, and passing them again does not bring the item back
        rig.enter(c.first.view);
        first = rig.at(c.first.target);
        EXPECT_EQ(first->currentFrame(), first->totalFrames());
        EXPECT_EQ(rig.slotWith(c.item), 0);
    }
}

TEST(MultiUse, TheDustOfZoom36RecordsTheClueOfTheSlidingTiles) {
    ViewsRig rig(savedGame("zoom36", {33}));
    EXPECT_FALSE(rig.game->flag("dust_clean"));
    rig.drop(1, "fmain7_dust1/f");
    rig.run(3000);
    EXPECT_TRUE(rig.game->flag("dust_clean"));
    EXPECT_TRUE(rig.game->sharedobj().get("dust_clean").boolOr(false));
}

}  // namespace
}  // namespace wm::test
