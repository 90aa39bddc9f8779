// The items these views hand out: lying in the open, behind a click, behind a drop. Each is
// offered until taken, also on a later entry.
#include <gtest/gtest.h>

#include "tests/levels/level02/views_b/views_rig.h"

namespace wm::levels::level02::test {
namespace {

// Virtual time that lets a taken item land; the tests look for it in the bar only after this.
constexpr int kFlyInMs = 2000;

TEST(ViewsBItems, AnItemInTheOpenIsOfferedUntilTaken) {
    constexpr struct {
        const char* view;
        const char* clip;
        int picture;
        const char* taken;
    } kPickups[] = {
        {"zoom23", "puzz23", 14, "tape"},
        {"zoom27", "puzz27", 18, "remotesymbol"},
        {"zoom29", "puzz29", 19, "atmcard1"},
        {"zoom34", "puzz34", 25, "hammer"},
    };
    // The four pickups share one game, so items and flags of earlier rows are still there when a
    // later view is entered.
    ViewsRig rig;
    rig.startAt("main3");
    for (const auto& p : kPickups) {
        SCOPED_TRACE(p.view);
        rig.go(p.view);
        rig.tap(p.clip);
        rig.run(kFlyInMs);
        EXPECT_TRUE(rig.inBar(p.picture));
        EXPECT_TRUE(rig.g().flag(p.taken));
        EXPECT_FALSE(rig.g().inputLocked());
        // Leaves and comes back: the clip must stay hidden and not be offered a second time.
        rig.go("main3");
        rig.go(p.view);
        EXPECT_FALSE(rig.at(p.clip)->visible());
    }
}

TEST(ViewsBItems, AClickOpensTheBoxOnceAndItsItemWaitsThereUntilTaken) {
    ViewsRig rig;
    rig.startAt("zoom25");
    rig.tap("puzz25");
    // The tap itself sets the flag, while the lock lasts until the box has opened, so both are
    // checked before time runs.
    EXPECT_TRUE(rig.g().flag("puzzlesolved21"));
    EXPECT_TRUE(rig.g().inputLocked());
    EXPECT_EQ(rig.played("bankclick"), 1);
    rig.run(1000);
    EXPECT_FALSE(rig.g().inputLocked());
    ASSERT_TRUE(rig.at("puzz25/mc"));

    // left lying, it is there on the next entry, the box open at once
    rig.go("main3");
    rig.go("zoom25");
    // No run() stands between the entry and this check, so the last frame means the box was set
    // open, not played open.
    EXPECT_EQ(rig.frameOf("puzz25"), rig.at("puzz25")->totalFrames());
    rig.tap("puzz25/mc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(16));
    EXPECT_TRUE(rig.g().flag("reddiamond"));
    // Still one: neither the second entry nor taking the item plays the opening sound again.
    EXPECT_EQ(rig.played("bankclick"), 1);
}

TEST(ViewsBItems, ADroppedToolOpensItsSlotAndLeavesTheBar) {
    constexpr struct {
        const char* view;
        const char* slot;
        int tool;
        const char* hit;
        int reward;
        const char* taken;
    } kSlots[] = {
        {"zoom35", "puzz35", 25, "hammer_hit", 26, "greenpig"},
        {"zoom44", "puzz44", 29, "screwdriver_hit", 30, "redbook"},
    };
    for (const auto& s : kSlots) {
        SCOPED_TRACE(s.view);
        // A new rig for each row keeps the tool the only item, and so in slot 1, which drop(1,
        // ...) counts on.
        ViewsRig rig;
        rig.startAt(s.view, {}, {s.tool});
        rig.drop(1, s.slot);
        EXPECT_TRUE(rig.g().flag(s.hit));
        EXPECT_FALSE(rig.inBar(s.tool));
        EXPECT_TRUE(rig.g().inputLocked());
        rig.run(1000);
        EXPECT_FALSE(rig.g().inputLocked());
        rig.tap(std::string(s.slot) + "/mc");
        rig.run(kFlyInMs);
        EXPECT_TRUE(rig.inBar(s.reward));
        EXPECT_TRUE(rig.g().flag(s.taken));
    }
}

}  // namespace
}  // namespace wm::levels::level02::test
