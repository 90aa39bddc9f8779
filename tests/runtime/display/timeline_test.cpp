/*
 * Drives clips built from small in-memory packages through their frames and checks what code can
 * see of it: the frame and label, which children exist, and the order in which scripts run. A test
 * describes its symbols with PackageBuilder, makes a clip with Clip::fromSymbol, then moves it by
 * a direct jump or by the stage's advanceTimelines. Jumps work without a stage, while ticks need
 * the clip under the stage's root. Clips start out playing unless the art stops them, so tests
 * that depend on ticks count from frame 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/package_build.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/stage.h"

namespace wm::rt {
namespace {

using wm::test::PackageBuilder;

TEST(Timeline, LabelsFramesAndNoWrap) {
    PackageBuilder b;
    auto& s = b.symbol("Door", 10);
    s.labels = {{"a", 1}, {"a1", 2}, {"b", 5}, {"c", 10}};
    ClipPtr c = Clip::fromSymbol(b.done(), "Door");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(c->currentLabel(), "a");
    // Frame 4 has no label of its own, so the nearest one before it counts: a1 at 2, not b at 5.
    c->gotoAndStop(4);
    EXPECT_EQ(c->currentLabel(), "a1");
    c->gotoAndStop("b");
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndStop("nowhere");  // logged, nothing else
    EXPECT_EQ(c->currentFrame(), 5);
    c->gotoAndStop(10);
    // Stepping by hand halts at both ends, 10 here and 1 below, whereas a playing clip goes from
    // its last frame back to the first.
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 10);
    c->gotoAndStop(1);
    c->prevFrame();
    EXPECT_EQ(c->currentFrame(), 1);
    ASSERT_EQ(c->labels().size(), 4u);
    EXPECT_EQ(c->labels()[2].name, "b");
}

TEST(Timeline, PlayingClipLoopsAndOneFrameClipRunsFrameOneOnce) {
    PackageBuilder b;
    b.symbol("Spin", 3);
    b.symbol("Still", 1);
    auto& root = b.symbol("Root", 1);
    PackageBuilder::place(root, "Spin", "spin", 1, 1);
    PackageBuilder::place(root, "Still", "still", 1, 1);
    Stage stage(800, 480);
    ClipPtr r = Clip::fromSymbol(b.done(), "Root");
    stage.root()->addChild(r);
    ClipPtr spin = r->child("spin"), still = r->child("still");
    std::vector<int> seen;
    // The clip already stands on frame 1 when this is bound, so that first arrival is not counted.
    // Ticks 3 and 6 bring it back to 1, which makes two runs.
    spin->addFrameScript(1, [&] { seen.push_back(1); });
    int stillRuns = 0;
    // With a single frame there is no later arrival, so a script bound this late stays silent
    // through all six ticks.
    still->addFrameScript(1, [&] { ++stillRuns; });
    for (int i = 0; i < 6; ++i) stage.advanceTimelines();
    EXPECT_EQ(spin->currentFrame(), 1);  // 1 -> 2 -> 3 -> 1 -> 2 -> 3 -> 1
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(stillRuns, 0);
}

TEST(Timeline, ChildKeepsIdentityInSpanAndComesBackFresh) {
    PackageBuilder b;
    b.box("Key", 10, 10, 4);
    auto& room = b.symbol("Room", 6);
    PackageBuilder::place(room, "Key", "key", 1, 3);
    ClipPtr r = Clip::fromSymbol(b.done(), "Room");
    r->stop();
    ClipPtr key = r->child("key");
    ASSERT_TRUE(key);
    // Moves the child off frame 1, so that a fresh copy can later be told from this one by its
    // frame as well as by its pointer.
    key->gotoAndStop(3);
    int removed = 0;
    key->addEventListener(EventType::Removed, "t", [&](Event&) { ++removed; });

    // The last frame of a span belongs to it: 3 still shows the same child, and 4 takes it out.
    r->gotoAndStop(3);
    EXPECT_EQ(r->child("key"), key);
    r->gotoAndStop(4);
    EXPECT_EQ(r->child("key"), nullptr);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(key->parent(), nullptr);
    key->gotoAndStop(2);  // a detached clip still works
    EXPECT_EQ(key->currentFrame(), 2);

    // Entering the span again builds a new clip at frame 1, even though the old one is still alive
    // through the key handle.
    r->gotoAndStop(1);
    ClipPtr fresh = r->child("key");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, key);
    EXPECT_EQ(fresh->currentFrame(), 1);
}

TEST(Timeline, ChildTakenByCodeLeavesTimelineControl) {
    PackageBuilder b;
    b.box("A", 10, 10);
    b.box("B", 10, 10);
    auto& room = b.symbol("Room", 6);
    PackageBuilder::place(room, "A", "a", 1, 3);
    PackageBuilder::place(room, "B", "b", 1, 3);
    ClipPtr r = Clip::fromSymbol(b.done(), "Room");
    r->stop();
    ClipPtr a = r->child("a"), bb = r->child("b");
    EXPECT_EQ(r->childIndex(a.get()), 0);
    r->setChildIndex(a, 1);  // reordered: now code's
    r->removeChild(bb);      // removed: stays out while in the span
    r->gotoAndStop(2);
    EXPECT_EQ(r->child("b"), nullptr);
    r->gotoAndStop(5);
    EXPECT_EQ(r->child("a"), a);  // outside its span, kept
    r->gotoAndStop(1);
    EXPECT_NE(r->child("b"), nullptr);  // the span entered again makes a fresh one
    EXPECT_NE(r->child("b"), bb);
    int named = 0;
    // Looking up a child by name yields one clip, so a duplicate name shows up only by counting.
    // Here code's own a outlived its span, and the jump back to frame 1 added the timeline's new a
    // beside it.
    for (int i = 0; i < r->numChildren(); ++i) named += r->childAt(i)->name() == "a";
    EXPECT_EQ(named, 2);  // code's own plus the timeline's fresh one
}

TEST(Timeline, ChildrenExistBeforeTheFrameScriptAndInDepthOrder) {
    PackageBuilder b;
    b.box("Lamp", 5, 5);
    auto& room = b.symbol("Room", 3);
    PackageBuilder::place(room, "Lamp", "low", 2, 3);
    PackageBuilder::place(room, "Lamp", "high", 2, 3);
    ClipPtr r = Clip::fromSymbol(b.done(), "Room");
    ClipPtr lowAtScript;
    // Frame 2 is the first frame of the span, so the lookup finds a clip only if children are
    // placed before the script runs.
    r->addFrameScript(2, [&] { lowAtScript = r->child("low"); });
    r->gotoAndStop(2);
    ASSERT_TRUE(lowAtScript);
    EXPECT_EQ(r->childIndex(r->child("low").get()), 0);
    EXPECT_EQ(r->childIndex(r->child("high").get()), 1);
}

// Children arriving and leaving in any mix keep their placement order among themselves, below
// what code added on top.
TEST(Timeline, ArrivalsFindTheirPlaceAmongStayingAndCodeChildren) {
    PackageBuilder b;
    b.box("Box", 5, 5);
    auto& room = b.symbol("Room", 4);
    PackageBuilder::place(room, "Box", "a", 1, 4);
    PackageBuilder::place(room, "Box", "b", 2, 3);
    PackageBuilder::place(room, "Box", "c", 1, 1);
    PackageBuilder::place(room, "Box", "d", 3, 4);
    PackageBuilder::place(room, "Box", "e", 1, 4);
    ClipPtr r = Clip::fromSymbol(b.done(), "Room");
    r->stop();
    r->addChild(Clip::create("top"));
    // Lists the children from index 0 upwards with a space after every name, hence the space that
    // ends the expected strings.
    auto names = [&] {
        std::string out;
        for (int i = 0; i < r->numChildren(); ++i) out += r->childAt(i)->name() + " ";
        return out;
    };
    EXPECT_EQ(names(), "a c e top ");
    r->gotoAndStop(2);
    EXPECT_EQ(names(), "a b e top ");
    // d goes between b and e although e has been there since frame 1: the place comes from the
    // order of the place calls, not from the time of arrival.
    r->gotoAndStop(3);
    EXPECT_EQ(names(), "a b d e top ");
    r->gotoAndStop(1);
    EXPECT_EQ(names(), "a c e top ");
    // The jump goes from 1 straight to 4: c leaves, d arrives, and b, whose span 2..3 was skipped,
    // does not appear.
    r->gotoAndStop(4);
    EXPECT_EQ(names(), "a d e top ");
}

// A parent's script binds the frame its new children just arrived at: the scripts still run for
// that arrival, after the parent's, children in index order, depth first.
TEST(Timeline, ScriptBoundDuringParentScriptRunsForTheArrival) {
    PackageBuilder b;
    b.box("Leaf", 5, 5, 2);
    auto& box = b.symbol("Box", 2);
    PackageBuilder::place(box, "Leaf", "leaf", 1, 2);
    auto& room = b.symbol("Room", 2);
    PackageBuilder::place(room, "Box", "first", 2, 2);
    PackageBuilder::place(room, "Box", "second", 2, 2);
    ClipPtr r = Clip::fromSymbol(b.done(), "Room");
    std::vector<std::string> order;
    r->addFrameScript(2, [&] {
        order.push_back("room");
        // Binding second before first shows that the run order follows the child index and not the
        // order of binding.
        for (auto n : {"second", "first"}) {
            ClipPtr box = r->child(n);
            // n is captured by value because these scripts run after the loop, and its variable,
            // is gone; order belongs to the test and outlives them.
            box->addFrameScript(1, [&order, n] { order.push_back(n); });
            box->child("leaf")->addFrameScript(1, [&order, n] { order.push_back(std::string(n) + "/leaf"); });
        }
    });
    Stage stage(100, 100);
    stage.root()->addChild(r);
    stage.advanceTimelines();  // room 1 -> 2
    EXPECT_EQ(order, (std::vector<std::string>{"room", "first", "first/leaf", "second", "second/leaf"}));
    // The new boxes did not also move this tick.
    EXPECT_EQ(r->child("first")->currentFrame(), 1);
}

TEST(Timeline, GotoRunsTheDestinationScriptBeforeReturningNested) {
    PackageBuilder b;
    b.symbol("Panel", 4);
    ClipPtr c = Clip::fromSymbol(b.done(), "Panel");
    std::vector<std::string> order;
    c->addFrameScript(2, [&] {
        order.push_back("2 in");
        // The inner jump runs the script of frame 3 to its end before it returns, so "3" lands
        // between the two entries of frame 2.
        c->gotoAndStop(3);
        order.push_back("2 out");
    });
    c->addFrameScript(3, [&] { order.push_back("3"); });
    c->gotoAndPlay(2);
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"2 in", "3", "2 out", "returned"}));
    // The inner gotoAndStop has the last word: once the script returns, the outer gotoAndPlay(2)
    // restores neither its frame nor its playing state.
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_FALSE(c->isPlaying());
}

TEST(Timeline, PlayAndGotoToTheSameFrameRunNothing) {
    PackageBuilder b;
    b.symbol("Panel", 4);
    Stage stage(100, 100);
    ClipPtr c = Clip::fromSymbol(b.done(), "Panel");
    stage.root()->addChild(c);
    int runs = 0;
    c->addFrameScript(2, [&] { ++runs; });
    c->gotoAndStop(2);
    EXPECT_EQ(runs, 1);
    // The clip is on frame 2 already, so neither goto counts as an arrival and the script stays at
    // one run. The clip does end up playing, which is why the tick below takes it to 3.
    c->gotoAndStop(2);
    c->gotoAndPlay(2);
    c->play();
    EXPECT_EQ(runs, 1);
    stage.advanceTimelines();
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(runs, 1);
}

TEST(Timeline, RunawayGotoLoopIsStoppedAndReported) {
    PackageBuilder b;
    b.symbol("Loop", 2);
    ClipPtr c = Clip::fromSymbol(b.done(), "Loop");
    c->setName("looper");
    int runs = 0;
    // The two scripts send the clip to each other's frame, so without a limit they would nest
    // until the stack ran out.
    c->addFrameScript(1, [&] { ++runs; c->gotoAndStop(2); });
    c->addFrameScript(2, [&] { ++runs; c->gotoAndStop(1); });
    testing::internal::CaptureStderr();
    c->gotoAndStop(2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("runaway"), std::string::npos);
    EXPECT_NE(err.find("looper"), std::string::npos);
    // The limit is checked as a range: more than 50 nested runs must get through, and at most 101
    // may happen before the loop is cut.
    EXPECT_GT(runs, 50);
    EXPECT_LE(runs, 101);
    // Still usable afterwards.
    c->addFrameScript(1, {});
    c->addFrameScript(2, {});
    c->gotoAndStop(1);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST(Timeline, ArtStopsUnlessCodeBoundAScriptThere) {
    PackageBuilder b;
    auto& s = b.symbol("Door", 6);
    s.stops = {1, 3};
    Stage stage(100, 100);
    ClipPtr stopped = Clip::fromSymbol(b.done(), "Door");
    EXPECT_FALSE(stopped->isPlaying());  // frame 1 carries a stop

    ClipPtr door = Clip::fromSymbol(b.done(), "Door");
    stage.root()->addChild(door);
    int at3 = 0;
    door->addFrameScript(3, [&] { ++at3; });
    // play lifts the halt at frame 1, where the art also has a stop; the three ticks then go to 2,
    // 3 and 4.
    door->play();
    for (int i = 0; i < 3; ++i) stage.advanceTimelines();
    EXPECT_EQ(at3, 1);
    EXPECT_EQ(door->currentFrame(), 4);  // the bound script replaced the stop at 3

    door->addFrameScript(3, {});  // cleared: the art's stop is back
    // Starts one frame short, so that a single tick arrives at 3 and meets the stop there.
    door->gotoAndPlay(2);
    stage.advanceTimelines();
    EXPECT_EQ(door->currentFrame(), 3);
    EXPECT_FALSE(door->isPlaying());
}

TEST(Timeline, ClassBinderRunsBeforeFrameOneScript) {
    // The registry is one instance for the whole process. It is cleared on both sides of the test
    // because the binders hold the local order by reference and must not be called once the test
    // has ended.
    ClassRegistry::instance().reset();
    PackageBuilder b;
    auto& knob = b.box("Knob", 4, 4, 2);
    knob.stops = {1};
    auto& panel = b.symbol("Panel", 1);
    PackageBuilder::place(panel, "Knob", "knob", 1, 1);
    std::vector<std::string> order;
    registerClass("Knob", [&](const ClipPtr& c) {
        order.push_back("bind " + c->name() + (c->parent() ? " placed" : ""));
        c->addFrameScript(1, [&order] { order.push_back("knob frame 1"); });
    });
    registerClass("Panel", [&](const ClipPtr& c) { order.push_back("bind panel"); });
    ClipPtr p = Clip::fromSymbol(b.done(), "Panel");
    // A child is placed and bound before its parent's binder runs, so a parent class can reach its
    // children. Frame 1 scripts wait until both binders are done, which lets a binder bind one in
    // time for that first arrival.
    EXPECT_EQ(order, (std::vector<std::string>{"bind knob placed", "bind panel", "knob frame 1"}));
    EXPECT_TRUE(p->child("knob")->isPlaying());  // its script replaced the art's stop
    ClassRegistry::instance().reset();
}

TEST(Timeline, BadPackageDataIsRefusedWithoutACrash) {
    PackageBuilder b;
    auto& self = b.symbol("Self", 1);
    // Self places itself on its own first frame, so building it without a check would nest without
    // end.
    PackageBuilder::place(self, "Self", "again", 1, 1);
    auto& lost = b.symbol("Lost", 1);
    PackageBuilder::place(lost, "Nowhere", "x", 1, 1);
    testing::internal::CaptureStderr();
    ClipPtr s = Clip::fromSymbol(b.done(), "Self");
    // A child with an unknown symbol is left out and the clip around it is still made; asking for
    // an unknown symbol directly gives null. Both cases name the symbol on stderr.
    ClipPtr l = Clip::fromSymbol(b.done(), "Lost");
    ClipPtr none = Clip::fromSymbol(b.done(), "Missing");
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(s);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->numChildren(), 0);
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(err.find("Nowhere"), std::string::npos);
    EXPECT_NE(err.find("Missing"), std::string::npos);
}

}  // namespace
}  // namespace wm::rt
