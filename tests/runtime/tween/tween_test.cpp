/*
 * Checks Tweens, which moves clip properties towards a target over time. A tween call only records
 * the work; values change and completion callbacks run when step is called, using whatever time
 * the clock shows. The tests therefore set the clock, step, and compare the clip and the log of
 * finished tweens. Replacing and cancelling tweens, also from inside a callback, is covered as
 * well.
 */
#include "runtime/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wm::rt {
namespace {

struct TweensTest : ::testing::Test {
    VirtualClock clock;
    Tweens tweens{clock};
    ClipPtr clip = Clip::create("tile");
    std::vector<std::string> log;

    // Gives a completion callback that logs its label. The label is captured by copy, because the
    // parameter is gone when the callback runs.
    Tweens::Done note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
    void stepTo(int64_t ms) {
        clock.set(ms);
        tweens.step();
    }
};

TEST(Ease, MidpointsEndsAndNames) {
    struct Case {
        Ease ease;
        double quarter, half;
    };
    // QuadOut is 1 - (1 - t)^2, so a quarter gives 1 - 0.5625 = 0.4375. ExpoOut is 1 - 2^(-10t),
    // so a half gives 1 - 1/32 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.25, 0.5},
        {Ease::QuadOut, 0.4375, 0.75},
        {Ease::ExpoOut, 1 - 0.17677669529663687, 0.96875},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(easeValue(c.ease, 0), 0);
        EXPECT_NEAR(easeValue(c.ease, 0.25), c.quarter, 1e-12);
        EXPECT_NEAR(easeValue(c.ease, 0.5), c.half, 1e-12);
        // The plain ExpoOut formula gives only 0.99902 at 1, so the end needs a case of its own.
        EXPECT_DOUBLE_EQ(easeValue(c.ease, 1), 1);  // exactly: a tile must land on its place
    }
    EXPECT_EQ(easeByName("Exponential.easeOut"), Ease::ExpoOut);
    EXPECT_EQ(easeByName("expoOut"), Ease::ExpoOut);
    EXPECT_EQ(easeByName("linear"), Ease::Linear);
    EXPECT_EQ(easeByName("quadOut"), Ease::QuadOut);
    EXPECT_EQ(easeByName("no such ease"), Ease::QuadOut);
}

TEST_F(TweensTest, ValuesFollowTheEaseOnTheClock) {
    struct Case {
        Ease ease;
        double half;
    };
    for (Case c : {Case{Ease::Linear, 50}, Case{Ease::QuadOut, 75}, Case{Ease::ExpoOut, 96.875}}) {
        clip->setY(0);
        clock.set(0);
        tweens.tween(clip, TweenProp::Y, 100, 0.5, c.ease);
        EXPECT_EQ(clip->y(), 0) << "values change only in step()";
        stepTo(250);
        EXPECT_NEAR(clip->y(), c.half, 1e-9);
        stepTo(600);
        EXPECT_EQ(clip->y(), 100);
        EXPECT_EQ(tweens.count(), 0);
    }
}

TEST_F(TweensTest, EveryPropertyMovesFromItsCurrentValue) {
    clip->setX(10);
    clip->setScaleX(2);
    clip->setRotation(90);
    tweens.tween(clip, {{TweenProp::X, 30}, {TweenProp::ScaleX, 4}, {TweenProp::ScaleY, 3},
                        {TweenProp::Rotation, 170}, {TweenProp::Y, -20}},
                 1.0, Ease::Linear, note("done"));
    // Tweens are counted by property, not by call.
    EXPECT_EQ(tweens.count(), 5);
    stepTo(500);
    // Half way, each value is the mean of its start and target: x is (10 + 30) / 2 = 20, and
    // scaleY goes from its initial 1 to 3, so it is 2.
    EXPECT_DOUBLE_EQ(clip->x(), 20);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 3);
    EXPECT_DOUBLE_EQ(clip->scaleY(), 2);
    EXPECT_DOUBLE_EQ(clip->rotation(), 130);
    EXPECT_DOUBLE_EQ(clip->y(), -10);
    stepTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));  // once for the whole call
}

TEST_F(TweensTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
    tweens.tween(clip, TweenProp::X, 100, 1.0, Ease::Linear, note("old"));
    tweens.tween(clip, TweenProp::Y, 100, 1.0, Ease::Linear, note("y"));
    stepTo(500);
    EXPECT_DOUBLE_EQ(clip->x(), 50);
    // This starts at 500 ms from x = 50, so at 1000 ms it is half way to 0, at 25. The callback of
    // the tween it replaces is dropped.
    tweens.tween(clip, TweenProp::X, 0, 1.0, Ease::Linear, note("new"));
    EXPECT_EQ(tweens.count(), 2);
    stepTo(1000);
    EXPECT_DOUBLE_EQ(clip->x(), 25) << "the new tween starts from where the old one left it";
    EXPECT_EQ(clip->y(), 100);
    stepTo(5000);
    EXPECT_EQ(clip->x(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"y", "new"}));
}

TEST_F(TweensTest, MultiPropertyTweenCompletesUnlessEveryPropertyIsReplaced) {
    ClipPtr other = Clip::create("other");
    tweens.tween(clip, {{TweenProp::X, 10}, {TweenProp::Y, 10}}, 1.0, Ease::Linear, note("partly"));
    tweens.tween(other, {{TweenProp::X, 10}, {TweenProp::Y, 10}}, 1.0, Ease::Linear, note("wholly"));
    // This takes X from the first call, whose Y still finishes and reports. The next line takes
    // both properties of the second call, so nothing is left to report for it.
    tweens.tween(clip, TweenProp::X, 50, 1.0);
    tweens.tween(other, {{TweenProp::Y, 50}, {TweenProp::X, 50}}, 1.0);
    stepTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"partly"}));
    EXPECT_EQ(clip->x(), 50);
    EXPECT_EQ(clip->y(), 10);
}

TEST_F(TweensTest, ZeroLengthCompletesOnTheNextStepNeverInsideTheCall) {
    clip->setX(5);
    tweens.tween(clip, TweenProp::X, 40, 0, Ease::QuadOut, note("zero"));
    // Without a clip there is nothing to wait for, so this completes on the next step despite its
    // 2 seconds.
    tweens.tween(ClipPtr{}, TweenProp::X, 1, 2.0, Ease::QuadOut, note("null clip"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clip->x(), 5);
    tweens.step();  // same instant: no time has to pass
    EXPECT_EQ(clip->x(), 40);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "null clip"}));
    tweens.step();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweensTest, CompletionsRunInStartOrderAndMayStartOrCancelTweens) {
    ClipPtr a = Clip::create("a"), b = Clip::create("b"), c = Clip::create("c");
    tweens.tween(a, TweenProp::X, 1, 1.0, Ease::QuadOut, [&] {
        log.push_back("a");
        tweens.cancel(c);  // finished too, but cancelled before its turn
        tweens.tween(a, TweenProp::Y, 7, 0, Ease::QuadOut, note("a-again"));
    });
    stepTo(500);
    tweens.tween(b, TweenProp::X, 1, 0.5, Ease::QuadOut, note("b"));  // ends at the same moment
    tweens.tween(c, TweenProp::X, 1, 0.5, Ease::QuadOut, note("c"));
    stepTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a->y(), 0) << "a tween started by a completion waits for the next step";
    tweens.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a-again"}));
    EXPECT_EQ(a->y(), 7);
}

TEST_F(TweensTest, TwentyTilesOfARingCompleteTogetherInOrder) {
    std::vector<ClipPtr> tiles;
    std::vector<int> order;
    for (int i = 0; i < 20; ++i) {
        tiles.push_back(Clip::create("t" + std::to_string(i)));
        tiles.back()->setX(i * 10);
    }
    // Each tile moves to the next one's place, and (19 + 1) % 20 sends the last back to 0.
    for (int i = 0; i < 20; ++i)
        tweens.tween(tiles[i], {{TweenProp::X, ((i + 1) % 20) * 10.0}, {TweenProp::Y, 0}}, 0.5, Ease::QuadOut,
                     [&order, i] { order.push_back(i); });
    // The last step here is 11 * 42 = 462 ms, short of the 500 ms end; 504 then passes it for all
    // tiles in one step.
    for (int ms = 0; ms <= 500; ms += 42) stepTo(ms);
    EXPECT_TRUE(order.empty());
    stepTo(504);
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(tiles[19]->x(), 0);
}

TEST_F(TweensTest, CancelStopsWithoutCompletion) {
    int id = tweens.tween(clip, TweenProp::X, 100, 1.0, Ease::Linear, note("x"));
    tweens.tween(clip, TweenProp::Y, 100, 1.0, Ease::Linear, note("y"));
    ClipPtr other = Clip::create("other");
    tweens.tween(other, TweenProp::X, 100, 1.0, Ease::Linear, note("other"));
    stepTo(500);
    tweens.cancel(id);
    EXPECT_FALSE(tweens.running(clip, TweenProp::X));
    EXPECT_TRUE(tweens.running(clip, TweenProp::Y));
    tweens.cancel(clip);
    EXPECT_EQ(tweens.count(), 1);
    stepTo(2000);
    // A cancelled property stays where the last step put it, neither going back nor jumping to the
    // end.
    EXPECT_DOUBLE_EQ(clip->x(), 50);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    tweens.cancelAll();
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweensTest, ClipRemovedFromItsParentIsStillMovedHarmlessly) {
    ClipPtr parent = Clip::create("room");
    ClipPtr tile = Clip::create("tile");
    parent->addChild(tile);
    // Both shared pointers are dropped below, so the clip is watched through a raw one. It is not
    // read after the last step, when the finished tween need not keep the clip alive.
    Clip* raw = tile.get();
    tweens.tween(tile, TweenProp::X, 80, 1.0, Ease::Linear, note("done"));
    tile->removeFromParent();
    tile.reset();
    parent.reset();
    stepTo(500);
    EXPECT_DOUBLE_EQ(raw->x(), 40);  // still alive: the tween holds it
    stepTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(tweens.count(), 0);
}

}  // namespace
}  // namespace wm::rt
