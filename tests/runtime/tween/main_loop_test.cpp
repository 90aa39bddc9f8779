/*
 * Checks the order of work inside a main loop tick, how runFor cuts virtual time into frames, and
 * when idle or an exit request takes effect. In the fixture runFor moves the VirtualClock itself,
 * so those tests need no real waiting. The last test uses a RealClock and run, which goes on until
 * its callback returns false or an exit is requested.
 */
#include "runtime/loop/main_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace wm::rt {
namespace {

PackagePtr animPackage() {
    auto p = std::make_shared<Package>();
    p->file = "loop-test";
    SymbolDesc s;
    s.name = "anim";
    s.frames = 3;
    s.shape = RectDesc{0, 0, 10, 10};
    p->symbols["anim"] = s;
    p->root = "anim";
    return p;
}

struct MainLoopTest : ::testing::Test {
    VirtualClock clock;
    Stage stage{800, 600};
    MainLoop loop{clock, stage};
    std::vector<std::string> log;
};

TEST_F(MainLoopTest, OneTickRunsItsStagesInOrder) {
    ClipPtr anim = Clip::fromSymbol(animPackage(), "anim");
    stage.root()->addChild(anim);
    double xSeenByScript = -1;
    // The script sits on frame 2, which the first tick enters. Reading x there proves that the
    // tweens have already run.
    anim->addFrameScript(2, [&] {
        log.push_back("timeline");
        xSeenByScript = anim->x();
    });
    anim->addEventListener(EventType::EnterFrame, "test", [&](Event&) { log.push_back("enterFrame"); });
    // A threshold of 1 ms equals the length of the run, so idle falls due in its only tick.
    loop.lifecycle().setIdleThreshold(0.001);
    loop.lifecycle().onIdle([&] { log.push_back("idle"); });
    loop.addPoller([&] { log.push_back("poll"); });
    loop.timers().setTimeout(0, [&] {
        log.push_back("timer");
        // started by a timer, finished by the same tick's tweens
        loop.tweens().tween(anim, TweenProp::X, 33, 0, Ease::QuadOut, [&] { log.push_back("tween"); });
    });

    loop.runFor(clock, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "timer", "tween", "timeline", "enterFrame", "idle"}));
    EXPECT_EQ(xSeenByScript, 33);
    EXPECT_EQ(anim->currentFrame(), 2);
}

TEST_F(MainLoopTest, RunForStepsWholeFramesOnTheVirtualClock) {
    loop.runFor(clock, 1000);
    // A frame lasts 1000 / 24 = 41.67 ms. Rounding each one to 42 ms would lose ticks over the
    // 40,000 ms run below, which has to give exactly 960.
    EXPECT_EQ(loop.ticks(), 24);  // 24 fps: fractions carried, no drift
    EXPECT_EQ(clock.nowMs(), 1000);
    loop.runFor(clock, 40'000);
    EXPECT_EQ(loop.ticks(), 24 + 960);
    loop.runFor(clock, 10);  // a partial last frame still ticks
    EXPECT_EQ(loop.ticks(), 985);
    EXPECT_EQ(clock.nowMs(), 41'010);
    loop.runFor(clock, 0);
    EXPECT_EQ(loop.ticks(), 985);

    // A clock the loop was not built on would move without the loop seeing it, so it is refused.
    VirtualClock stranger;
    EXPECT_THROW(loop.runFor(stranger, 100), std::logic_error);
}

TEST_F(MainLoopTest, RunForStopsWhenExitIsRequested) {
    loop.timers().setTimeout(500, [&] { loop.lifecycle().requestExit(); });
    loop.runFor(clock, 60'000);
    // Frame 12 falls due at about 500 ms, so the clock stops near there instead of going on to
    // 60,000.
    EXPECT_LT(clock.nowMs(), 600);
    EXPECT_TRUE(loop.lifecycle().exitRequested());
}

TEST_F(MainLoopTest, IdleAfterFortyQuietSecondsOnceUntilPointerInput) {
    int idle = 0;
    loop.lifecycle().setIdleThreshold(40);
    loop.lifecycle().onIdle([&] { ++idle; });
    ClipPtr button = Clip::create("button");
    button->setShape(RectDesc{0, 0, 50, 50});
    stage.root()->addChild(button);
    int downs = 0;
    button->addEventListener(EventType::MouseDown, "test", [&](Event&) { ++downs; });

    loop.runFor(clock, 39'000);
    loop.pointerMove({400, 400});  // any pointer input restarts the quiet spell
    // The move came at 39 s, so this run ends at 78 s with only 39 quiet seconds. The next 1.1 s
    // brings them to 40.1 and idle fires.
    loop.runFor(clock, 39'000);
    EXPECT_EQ(idle, 0);
    loop.runFor(clock, 1'100);
    EXPECT_EQ(idle, 1);
    loop.runFor(clock, 120'000);
    EXPECT_EQ(idle, 1);

    loop.pointerDown({10, 10});
    loop.pointerUp({10, 10});
    EXPECT_EQ(downs, 1) << "input still reaches the stage";
    loop.runFor(clock, 40'100);
    EXPECT_EQ(idle, 2);
}

TEST(MainLoopReal, RunStopsWhenTheFrameSaysSoOrOnExit) {
    RealClock clock;
    Stage stage{800, 600};
    MainLoop loop{clock, stage, 240};  // fast frames keep this short
    int frames = 0;
    loop.run([&] { return ++frames < 3; });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(loop.ticks(), 3);

    loop.timers().setTimeout(0, [&] { loop.lifecycle().requestExit(); });
    loop.run([&] { return ++frames < 100; });
    EXPECT_EQ(loop.ticks(), 4) << "the exit ends the tick's frame before it is drawn";
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace wm::rt
