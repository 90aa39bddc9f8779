// The stage finds the clips that move and hear enter-frame without walking the whole tree; these
// tests hold that against joins, leaves and moves, and against a plain walk of the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "tests/support/package_build.h"
#include "runtime/display/stage.h"

namespace wm::rt {
namespace {

using wm::test::PackageBuilder;

PackagePtr spinPackage() {
    PackageBuilder b;
    b.box("Spin", 10, 10, 3);
    b.box("Still", 10, 10, 1);
    auto& room = b.symbol("Room", 4);
    PackageBuilder::place(room, "Spin", "a", 1, 2);
    PackageBuilder::place(room, "Spin", "b", 3, 4);
    PackageBuilder::place(room, "Still", "s", 2, 3);
    return b.done();
}

// A spinning clip that counts its enter-frames.
struct Spinner {
    ClipPtr clip;
    int heard = 0;
    explicit Spinner(const PackagePtr& pkg) : clip(Clip::fromSymbol(pkg, "Spin")) {
        clip->addEventListener(EventType::EnterFrame, "count", [this](Event&) { ++heard; });
    }
};

void tick(Stage& stage) {
    stage.advanceTimelines();
    stage.dispatchEnterFrame();
}

TEST(TickWalk, ClipsJoiningLeavingAndMovingKeepTheirTickWork) {
    PackagePtr pkg = spinPackage();
    Spinner s(pkg);
    ClipPtr left = Clip::create("left"), right = Clip::create("right"), box = Clip::create("box"), top;
    {
        Stage stage(800, 480);
        top = stage.root();
        stage.root()->addChild(left);
        stage.root()->addChild(right);

        // Made off stage with its listener attached, brought on inside a container.
        box->addChild(s.clip);
        tick(stage);
        EXPECT_EQ(s.heard, 0);
        EXPECT_EQ(s.clip->currentFrame(), 1);
        left->addChild(box);
        EXPECT_EQ(s.clip->stage(), &stage);
        tick(stage);
        EXPECT_EQ(s.heard, 1);
        EXPECT_EQ(s.clip->currentFrame(), 2);

        // Between two parents on stage, and up to the top: once per tick, never lost.
        right->addChild(s.clip);
        tick(stage);
        stage.root()->addChild(s.clip);
        tick(stage);
        EXPECT_EQ(s.heard, 3);
        EXPECT_EQ(s.clip->currentFrame(), 1);  // 3 wraps to 1
        EXPECT_EQ(box->stage(), &stage);

        // Stopped, then its listener gone: nothing; both back: both again.
        s.clip->stop();
        s.clip->removeEventListener(EventType::EnterFrame, "count");
        tick(stage);
        EXPECT_EQ(s.clip->currentFrame(), 1);
        s.clip->play();
        s.clip->addEventListener(EventType::EnterFrame, "count", [&s](Event&) { ++s.heard; });
        tick(stage);
        EXPECT_EQ(s.heard, 4);
        EXPECT_EQ(s.clip->currentFrame(), 2);

        // Back into a container off stage: it leaves with it.
        box->addChild(s.clip);
        left->removeChild(box);
        EXPECT_EQ(s.clip->stage(), nullptr);
        tick(stage);
        EXPECT_EQ(s.heard, 4);
        EXPECT_EQ(s.clip->currentFrame(), 2);
        right->addChild(box);
    }
    // The stage is gone, its tree is not; nothing in it is left pointing at the stage.
    EXPECT_EQ(s.clip->stage(), nullptr);
    EXPECT_EQ(right->stage(), nullptr);
    EXPECT_EQ(top->stage(), nullptr);
}

TEST(TickWalk, MovingBetweenTwoStagesAndTimelineChildren) {
    PackagePtr pkg = spinPackage();
    Stage one(800, 480), two(800, 480);
    Spinner s(pkg);
    one.root()->addChild(s.clip);
    two.root()->addChild(s.clip);
    EXPECT_EQ(s.clip->stage(), &two);
    tick(one);
    EXPECT_EQ(s.heard, 0);
    tick(two);
    EXPECT_EQ(s.heard, 1);

    // A timeline child that comes and goes with its span moves only while it is there.
    ClipPtr room = Clip::fromSymbol(pkg, "Room");
    one.root()->addChild(room);
    ClipPtr a = room->child("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->stage(), &one);
    tick(one);  // room to 2, a to 2
    EXPECT_EQ(a->currentFrame(), 2);
    tick(one);  // room to 3: a leaves before its turn, b arrives and waits a tick
    EXPECT_EQ(a->stage(), nullptr);
    EXPECT_EQ(a->currentFrame(), 2);
    ClipPtr b = room->child("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->currentFrame(), 1);
    tick(one);
    EXPECT_EQ(b->currentFrame(), 2);
}

TEST(TickWalk, TheTickAndTapKeepNothingAlive) {
    PackagePtr pkg = spinPackage();
    Stage stage(800, 480);
    ClipPtr spin = Clip::fromSymbol(pkg, "Spin");
    spin->addEventListener(EventType::EnterFrame, "leave", [](Event& e) { e.currentTarget->removeFromParent(); });
    spin->addEventListener(EventType::MouseDown, "down", [](Event&) {});
    stage.root()->addChild(spin);
    std::weak_ptr<Clip> watch = spin;
    spin.reset();
    stage.pointerDown({5, 5});
    stage.pointerUp({5, 5});
    tick(stage);  // moves it, then its own listener takes it off
    EXPECT_TRUE(watch.expired());
}

// --- against a plain walk of the whole tree

void preorder(const ClipPtr& c, std::vector<ClipPtr>& out) {
    out.push_back(c);
    for (const auto& k : c->children()) preorder(k, out);
}

const Stage* stageByParents(const Clip* c, const Stage& one, const Stage& two) {
    while (c->parent()) c = c->parent();
    if (c == one.root().get()) return &one;
    if (c == two.root().get()) return &two;
    return nullptr;
}

bool moves(const Clip& c) { return c.isPlaying() && c.totalFrames() > 1; }

struct Fuzz {
    PackagePtr pkg = spinPackage();
    Stage one{800, 480}, two{800, 480};
    std::vector<ClipPtr> pool;
    std::vector<const Clip*> heard;
    std::mt19937 rng;

    explicit Fuzz(unsigned seed) : rng(seed) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    ClipPtr any() { return pool[pick(static_cast<int>(pool.size()))]; }

    void listen(const ClipPtr& c) {
        const Clip* raw = c.get();
        c->addEventListener(EventType::EnterFrame, "f", [this, raw](Event&) { heard.push_back(raw); });
    }

    ClipPtr make() {
        static const char* kinds[] = {"Spin", "Still", "Room"};
        int k = pick(4);
        ClipPtr c = k == 3 ? Clip::create("box") : Clip::fromSymbol(pkg, kinds[k]);
        if (pick(2)) listen(c);
        return c;
    }

    // Timeline children are taken into the pool too, so they are moved about as well.
    void adopt(const Stage& s) {
        std::vector<ClipPtr> all;
        preorder(s.root(), all);
        for (const auto& c : all)
            if (pool.size() < 120 && std::find(pool.begin(), pool.end(), c) == pool.end()) pool.push_back(c);
    }

    void mutate() {
        ClipPtr c = any();
        switch (pick(11)) {
        case 0: any()->addChild(c); break;  // a move into its own subtree is refused
        case 1: any()->addChildAt(c, pick(4)); break;
        case 2: (pick(2) ? one : two).root()->addChild(c); break;
        case 3: c->removeFromParent(); break;
        case 4: if (ClipPtr p = c->parentPtr()) p->setChildIndex(c, pick(3)); break;
        case 5: c->stop(); break;
        case 6: c->play(); break;
        case 7: pick(2) ? c->gotoAndPlay(1 + pick(c->totalFrames())) : c->gotoAndStop(1 + pick(c->totalFrames())); break;
        case 8: listen(c); break;
        case 9: c->removeEventListener(EventType::EnterFrame, "f"); break;
        case 10: if (pool.size() < 120) pool.push_back(make()); break;
        }
    }

    void checkStages() {
        for (const auto& c : pool) ASSERT_EQ(c->stage(), stageByParents(c.get(), one, two)) << c->name();
    }

    void checkTick(Stage& s) {
        std::vector<ClipPtr> before;
        preorder(s.root(), before);
        std::vector<std::pair<ClipPtr, int>> expected;
        for (const auto& c : before) {
            bool on = stageByParents(c.get(), one, two) == &s;  // a stage root put under a clip takes its tree off
            expected.emplace_back(c, on && moves(*c) ? c->currentFrame() % c->totalFrames() + 1 : c->currentFrame());
        }
        s.advanceTimelines();
        for (const auto& [c, frame] : expected) {
            // Taken off by its parent's move before its own turn: it stays where it was.
            if (stageByParents(c.get(), one, two) != &s) continue;
            ASSERT_EQ(c->currentFrame(), frame) << c->name();
        }

        std::vector<ClipPtr> now;
        preorder(s.root(), now);
        std::vector<const Clip*> hearers;
        for (const auto& c : now)
            if (c->hasListeners(EventType::EnterFrame) && stageByParents(c.get(), one, two) == &s)
                hearers.push_back(c.get());
        heard.clear();
        s.dispatchEnterFrame();
        ASSERT_EQ(heard, hearers);
    }
};

TEST(TickWalk, MatchesAWalkOfTheWholeTree) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Fuzz f(seed);
        for (int i = 0; i < 12; ++i) f.pool.push_back(f.make());
        for (int step = 0; step < 1500; ++step) {
            f.mutate();
            ASSERT_NO_FATAL_FAILURE(f.checkStages());
            if (step % 5 == 0) {
                ASSERT_NO_FATAL_FAILURE(f.checkTick(f.one));
                ASSERT_NO_FATAL_FAILURE(f.checkTick(f.two));
                f.adopt(f.one);
            }
        }
    }
}

}  // namespace
}  // namespace wm::rt
