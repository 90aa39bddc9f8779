/*
 * Checks the play time, from its text form to the clock that ticks on the play screen. PlayClock
 * works through the rig's host: a counted tick adds one to timeCount, stores it in sharedobj,
 * redraws timeText and reports the time to the shell. The host also holds what stops the count,
 * the pause flag and the timer id.
 */
#include <gtest/gtest.h>

#include "kit/clock/clock_text.h"
#include "kit/clock/play_clock.h"
#include "tests/kit/periphery/periphery_rig.h"

namespace wm::test {
namespace {

TEST(ClockText, MinutesAndSecondsHaveTwoDigitsAtLeast) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (Case c : {Case{0, "00:00"}, Case{1, "00:01"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{3599, "59:59"},
                   Case{6000, "100:00"}})
        EXPECT_EQ(kit::clockText(c.seconds), c.text) << c.seconds;
}

TEST(PlayClock, ANewGameShowsZeroColonZeroUntilTheFirstTick) {
    PeripheryRig rig;
    rig.showPlayScreen();
    kit::PlayClock clock(rig.host);
    clock.interaction();
    EXPECT_EQ(rig.at("timeText")->text(), "0:0");
    // 999 ms falls just short of the first tick, and 2 ms more passes it at 1001.
    rig.run(999);
    EXPECT_EQ(rig.at("timeText")->text(), "0:0");
    rig.run(2);
    EXPECT_EQ(rig.at("timeText")->text(), "00:01");
    EXPECT_EQ(rig.host.timeCount, 1);
    EXPECT_EQ(rig.host.sharedobj.get("timeCount").asInteger(), 1);
    // The report is not padded: the same second reads 00:01 on the screen and 0:1 here.
    EXPECT_EQ(rig.shell->reports, std::vector<std::string>{"0:1"});
}

TEST(PlayClock, AContinuedGameCountsOnFromTheStoredTime) {
    PeripheryRig rig;
    rig.showPlayScreen();
    // With "saved" set, starting the clock leaves the drawn text alone. The first tick turns 3599
    // into 3600 seconds, which is 60:00.
    rig.host.sharedobj.set("saved", "saved");
    rig.host.timeCount = 3599;
    rig.at("timeText")->setText("as drawn");
    kit::PlayClock clock(rig.host);
    clock.interaction();
    EXPECT_EQ(rig.at("timeText")->text(), "as drawn");
    rig.run(1001);
    EXPECT_EQ(rig.at("timeText")->text(), "60:00");
    EXPECT_EQ(rig.shell->reports, std::vector<std::string>{"60:0"});
}

TEST(PlayClock, APausedClipStopsTheCountAndAClearedIdStopsTheClock) {
    PeripheryRig rig;
    rig.showPlayScreen();
    kit::PlayClock clock(rig.host);
    clock.interaction();
    rig.run(2001);
    rig.host.state.pausevar = true;
    rig.run(5000);
    EXPECT_EQ(rig.host.timeCount, 2);
    EXPECT_EQ(rig.shell->reports.size(), 2u);
    rig.host.state.pausevar = false;
    // The timer went on through the pause without counting. 2001 + 5000 + 1000 makes 8001 ms, so
    // the tick at 8000 counts again and gives 3.
    rig.run(1000);
    EXPECT_EQ(rig.host.timeCount, 3);

    rig.platform->timers.clear(rig.host.id);  // what the shell does on removal
    rig.run(5000);
    EXPECT_EQ(rig.host.timeCount, 3);
}

TEST(PlayClock, StartingAgainReplacesTheRunningClock) {
    PeripheryRig rig;
    rig.showPlayScreen();
    kit::PlayClock clock(rig.host);
    clock.interaction();
    const int first = rig.host.id;
    clock.interaction();
    EXPECT_NE(rig.host.id, first);
    rig.run(3001);
    EXPECT_EQ(rig.host.timeCount, 3);  // not 6
}

}  // namespace
}  // namespace wm::test
