/*
 * Drives a Lifecycle by hand and counts how often its idle, deactivate and exit handlers run.
 * Times are passed in as plain numbers, so a long quiet spell needs no waiting.
 */
#include "runtime/core/lifecycle.h"

#include <gtest/gtest.h>

namespace wm::rt {
namespace {

TEST(Lifecycle, IdleRaisedOncePerQuietSpell) {
    Lifecycle life;
    int idle = 0;
    life.onIdle([&] { ++idle; });
    life.check(1'000'000);
    EXPECT_EQ(idle, 0) << "no threshold, no idle";

    // The threshold's unit is a thousand times that of the times passed in: 40 becomes 40'000, so
    // idle starts at 1'040'000 exactly.
    life.setIdleThreshold(40);
    life.noteInput(1'000'000);
    life.check(1'039'999);
    EXPECT_EQ(idle, 0);
    life.check(1'040'000);
    EXPECT_EQ(idle, 1);
    EXPECT_TRUE(life.idle());
    life.check(1'200'000);
    EXPECT_EQ(idle, 1) << "still the same quiet spell";

    life.noteInput(1'300'000);
    EXPECT_FALSE(life.idle());
    life.check(1'339'999);
    EXPECT_EQ(idle, 1);
    life.check(1'340'000);
    EXPECT_EQ(idle, 2);
}

TEST(Lifecycle, DeactivateEachTimeExitOnce) {
    Lifecycle life;
    int deact = 0, exits = 0, late = 0;
    life.onDeactivate([&] {
        ++deact;
        life.onDeactivate([&] { ++late; });  // added while raising: runs from the next time on
    });
    life.onExit([&] { ++exits; });

    life.deactivate();
    EXPECT_EQ(deact, 1);
    EXPECT_EQ(late, 0);
    // Runs the late handler added by the first call and adds another, which has to wait in turn;
    // late is therefore 1, not 2.
    life.deactivate();
    EXPECT_EQ(deact, 2);
    EXPECT_EQ(late, 1);

    EXPECT_FALSE(life.exitRequested());
    life.requestExit();
    life.requestExit();
    EXPECT_TRUE(life.exitRequested());
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace wm::rt
