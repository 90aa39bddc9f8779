/*
 * Sets timers against a clock moved by hand and checks which handlers run, in what order and how
 * often. Moving the clock runs nothing by itself: handlers run inside fire(), so each test sets a
 * time, fires once and then looks at the log or a counter. Larger jumps stand for a stalled
 * program.
 */
#include "runtime/core/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wm::rt {
namespace {

struct TimersTest : ::testing::Test {
    VirtualClock clock;
    // Has to stay below clock, since members are built in the order they are declared.
    Timers timers{clock};
    std::vector<std::string> log;

    auto note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
    void runTo(int64_t ms) {
        clock.set(ms);
        timers.fire();
    }
};

TEST_F(TimersTest, FiresInDueOrderThenIdOrderAndOneShotsOnce) {
    timers.setTimeout(300, note("c300"));
    timers.setTimeout(100, note("a100"));
    timers.setTimeout(200, note("b200-first"));
    timers.setTimeout(200, note("b200-second"));
    timers.setInterval(150, note("i"));

    runTo(99);
    EXPECT_TRUE(log.empty());
    runTo(1000);  // one stalled tick: every due occurrence, in time order
    // The interval is due at 150, 300, 450, 600, 750 and 900, six times in all. At 300 it comes
    // after c300, which was set earlier and has the smaller id.
    EXPECT_EQ(log, (std::vector<std::string>{"a100", "i", "b200-first", "b200-second", "c300", "i", "i",
                                             "i", "i", "i"}));
    log.clear();
    runTo(1000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(timers.count(), 1);  // only the interval is left
}

TEST_F(TimersTest, IdsAreNeverZeroNorReused) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        int id = timers.setTimeout(0, [] {});
        ids.push_back(id);
        timers.clear(id);
    }
    runTo(10);
    int fired = timers.setTimeout(0, [] {});
    runTo(20);
    EXPECT_FALSE(timers.active(fired));
    ids.push_back(fired);
    ids.push_back(timers.setInterval(5, [] {}));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0);
        if (i) {
            // Strictly rising ids rule out reuse, both after a clear and after a timer has fired.
            EXPECT_GT(ids[i], ids[i - 1]);
        }
    }
    EXPECT_FALSE(timers.active(0));
    timers.clear(0);  // harmless
    timers.clear(12345);
}

TEST_F(TimersTest, HandlersMayClearAndAddDuringFire) {
    int self = 0, victim = 0, added = 0;
    self = timers.setInterval(10, [&] {
        log.push_back("self");
        timers.clear(self);
        timers.clear(victim);
        // due at once, but waits for the next fire()
        added = timers.setTimeout(0, note("added"));
        EXPECT_TRUE(timers.active(added));
    });
    victim = timers.setTimeout(10, note("victim"));  // same due time, later id

    // The interval has ten occurrences due by now, but clears itself in the first; the victim, due
    // at the same 10, is cleared before its turn.
    runTo(100);
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    EXPECT_FALSE(timers.active(self));
    EXPECT_FALSE(timers.active(victim));
    runTo(100);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "added"}));
}

TEST_F(TimersTest, OneShotIsInactiveInItsOwnHandler) {
    int id = 0;
    bool activeInside = true;
    // The handler reads id through a reference, which is set by the time fire() runs it.
    id = timers.setTimeout(5, [&] { activeInside = timers.active(id); });
    runTo(5);
    EXPECT_FALSE(activeInside);
}

TEST_F(TimersTest, CatchUpAfterAStallIsBoundedAndKeepsThePhase) {
    int count = 0;
    timers.setInterval(100, [&] { ++count; });
    runTo(350);
    EXPECT_EQ(count, 3);  // a short stall: each missed second of a play clock still counts

    count = 0;
    // A thousand occurrences are due here, from 400 to 100'300. Those beyond the bound are
    // dropped, not put off, or the run at 100'399 would still count some.
    runTo(100'350);  // a long stall: bounded
    EXPECT_EQ(count, Timers::kMaxCatchUp);

    count = 0;
    runTo(100'399);
    EXPECT_EQ(count, 0);
    runTo(100'400);  // back on the 100 ms grid
    EXPECT_EQ(count, 1);
}

TEST_F(TimersTest, ZeroPeriodIntervalCannotSpin) {
    int count = 0;
    timers.setInterval(0, [&] { ++count; });
    runTo(1'000'000);
    EXPECT_EQ(count, Timers::kMaxCatchUp);
}

TEST_F(TimersTest, NestedFireDoesNothing) {
    int inner = 0;
    // The second timer is due too, so it would count twice if both the nested and the outer call
    // ran it.
    timers.setTimeout(0, [&] { timers.fire(); });
    timers.setTimeout(0, [&] { ++inner; });
    runTo(0);
    EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace wm::rt
