#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/display/stage.h"

namespace wm::rt {
namespace {

ClipPtr box(const std::string& name, double x, double y, double w, double h) {
    ClipPtr c = Clip::create(name);
    c->setShape(RectDesc{0, 0, w, h});
    c->setX(x);
    c->setY(y);
    return c;
}

// Records every pointer event reaching the listened clips as "type:target@currentTarget".
struct Recorder {
    std::vector<std::string> log;
    void listen(const ClipPtr& c) {
        for (auto [t, n] : {std::pair{EventType::MouseDown, "down"}, {EventType::MouseUp, "up"},
                            {EventType::Click, "click"}}) {
            std::string tag = n;
            c->addEventListener(t, "rec", [this, tag](Event& e) {
                log.push_back(tag + ":" + e.target->name() + "@" + e.currentTarget->name());
            });
        }
    }
};

TEST(Pointer, ClickNeedsDownAndUpOnTheSameObjectAndBubbles) {
    Stage stage(800, 480);
    ClipPtr room = Clip::create("room");
    ClipPtr door = box("door", 10, 10, 50, 50), lamp = box("lamp", 100, 10, 50, 50);
    room->addChild(door);
    room->addChild(lamp);
    stage.root()->addChild(room);
    Recorder rec;
    rec.listen(door);
    rec.listen(room);

    stage.pointerDown({20, 20});
    stage.pointerUp({30, 30});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down:door@door", "down:door@room", "up:door@door", "up:door@room",
                                                 "click:door@door", "click:door@room"}));
    rec.log.clear();
    stage.pointerDown({20, 20});
    stage.pointerUp({120, 20});  // released over another object: no click
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down:door@door", "down:door@room", "up:lamp@room"}));
}

TEST(Pointer, NothingHitGoesToTheStageRoot) {
    Stage stage(800, 480);
    stage.root()->addChild(box("door", 10, 10, 50, 50));
    int ups = 0;
    stage.root()->addEventListener(EventType::MouseUp, "drop", [&](Event& e) {
        EXPECT_EQ(e.target, stage.root());
        ++ups;
    });
    EXPECT_EQ(stage.hitTarget({500, 400}), nullptr);
    stage.pointerDown({500, 400});
    stage.pointerUp({500, 400});
    EXPECT_EQ(ups, 1);
}

// Who takes the pointer over a child of `level`, for each setting of level's two switches.
TEST(Pointer, MouseSwitchesDecideTheTarget) {
    struct Case {
        bool enabled, children;
        const char* expect;
    } cases[] = {
        {true, true, "hotspot"},
        {false, true, "hotspot"},  // not a target itself, its children are
        {true, false, "level"},    // takes its children's hits as its own
        {false, false, "under"},   // locked: transparent, the clip beneath gets it
    };
    for (const auto& tc : cases) {
        Stage stage(800, 480);
        ClipPtr under = box("under", 0, 0, 400, 400);
        ClipPtr level = box("level", 0, 0, 300, 300);
        level->addChild(box("hotspot", 50, 50, 20, 20));
        stage.root()->addChild(under);
        stage.root()->addChild(level);
        level->setMouseEnabled(tc.enabled);
        level->setMouseChildren(tc.children);
        ClipPtr t = stage.hitTarget({60, 60});
        ASSERT_TRUE(t);
        EXPECT_EQ(t->name(), tc.expect) << tc.enabled << tc.children;
    }
}

TEST(Pointer, InvisibleIsNeverHitButTransparentIs) {
    Stage stage(800, 480);
    ClipPtr under = box("under", 0, 0, 100, 100), top = box("top", 0, 0, 100, 100);
    stage.root()->addChild(under);
    stage.root()->addChild(top);
    top->setAlpha(0);
    EXPECT_EQ(stage.hitTarget({50, 50}), top);
    top->setVisible(false);
    EXPECT_EQ(stage.hitTarget({50, 50}), under);
    // A container without a box of its own takes nothing where it has no children.
    ClipPtr empty = Clip::create("empty");
    stage.root()->addChild(empty);
    EXPECT_EQ(stage.hitTarget({50, 50}), under);
}

TEST(Pointer, HandlersMayRemoveTheirTargetAndListenersMidDispatch) {
    Stage stage(800, 480);
    ClipPtr room = Clip::create("room");
    ClipPtr slot = box("slot", 0, 0, 40, 40);
    room->addChild(slot);
    stage.root()->addChild(room);
    std::vector<std::string> log;
    slot->addEventListener(EventType::MouseDown, "first", [&](Event& e) {
        log.push_back("first");
        e.target->removeFromParent();
        slot->removeEventListener(EventType::MouseDown, "second");
        slot.reset();  // drop the test's own reference too
    });
    slot->addEventListener(EventType::MouseDown, "second", [&](Event&) { log.push_back("second"); });
    slot->addEventListener(EventType::MouseDown, "first", [&](Event&) { log.push_back("duplicate"); });
    room->addEventListener(EventType::MouseDown, "room", [&](Event&) { log.push_back("room"); });
    stage.pointerDown({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "room"}));
    EXPECT_EQ(room->numChildren(), 0);
    stage.pointerUp({10, 10});  // the pressed clip is gone: no click, no crash
}

// A listener is one owner's handler of one key: two owners of the same key both hear, the same
// owner adding its key again adds nothing, and taking one owner's listeners off leaves the other's.
TEST(Pointer, ListenersAreKnownByOwnerAndKey) {
    struct Add {
        int owner;  // 0: the shared owner of the forms without one
        const char* key;
    };
    struct Case {
        const char* what;
        std::vector<Add> adds;
        int removeOwner;  // -1: nothing taken off; else that owner's listeners
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"same key, same owner: one listener", {{1, "upFun"}, {1, "upFun"}}, -1, {"1:upFun"}},
        {"same key, two owners: two", {{1, "upFun"}, {2, "upFun"}}, -1, {"1:upFun", "2:upFun"}},
        {"two keys, one owner: two", {{1, "upFun"}, {1, "upFun1"}}, -1, {"1:upFun", "1:upFun1"}},
        {"the shared owner is an owner of its own", {{0, "upFun"}, {1, "upFun"}, {0, "upFun"}}, -1,
         {"0:upFun", "1:upFun"}},
        {"one owner's listeners off, the other's stay", {{1, "upFun"}, {2, "upFun"}, {1, "upFun1"}}, 1,
         {"2:upFun"}},
    };
    int owners[3] = {};
    auto ownerOf = [&](int n) -> const void* { return n == 0 ? nullptr : &owners[n]; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(800, 480);
        const ClipPtr& root = stage.root();
        std::vector<std::string> heard;
        for (const Add& a : c.adds) {
            std::string tag = std::to_string(a.owner) + ":" + a.key;
            auto fn = [&heard, tag](Event&) { heard.push_back(tag); };
            if (a.owner == 0)
                root->addEventListener(EventType::MouseUp, a.key, fn);
            else
                root->addEventListener(EventType::MouseUp, ownerOf(a.owner), a.key, fn);
        }
        if (c.removeOwner >= 0) root->removeEventListenersOf(ownerOf(c.removeOwner));
        stage.pointerDown({10, 10});
        stage.pointerUp({10, 10});
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(root->hasEventListener(EventType::MouseUp, ownerOf(2), "upFun"),
                  std::find(c.heard.begin(), c.heard.end(), "2:upFun") != c.heard.end());
    }
    // taking one owner's key off leaves another owner's listener of that key
    Stage stage(800, 480);
    int a = 0, b = 0, heardA = 0, heardB = 0;
    stage.root()->addEventListener(EventType::MouseUp, &a, "upFun", [&](Event&) { ++heardA; });
    stage.root()->addEventListener(EventType::MouseUp, &b, "upFun", [&](Event&) { ++heardB; });
    stage.root()->removeEventListener(EventType::MouseUp, &a, "upFun");
    stage.pointerUp({10, 10});
    EXPECT_EQ(heardA, 0);
    EXPECT_EQ(heardB, 1);
}

TEST(Pointer, DragKeepsOffsetAndStaysInBounds) {
    Stage stage(800, 480);
    ClipPtr panel = Clip::create("panel");
    panel->setX(100);
    panel->setScaleX(2);  // bounds are in the knob's parent's space
    ClipPtr knob = box("knob", 10, 50, 8, 8);
    panel->addChild(knob);
    stage.root()->addChild(panel);
    stage.pointerMove({124, 52});  // parent space 12, 52: offset -2, -2
    stage.startDrag(knob, Rect{10, 50, 300, 0});
    EXPECT_EQ(stage.dragging(), knob);
    stage.pointerMove({164, 90});
    EXPECT_DOUBLE_EQ(knob->x(), 30);  // (164 - 100) / 2 - 2
    EXPECT_DOUBLE_EQ(knob->y(), 50);  // a rectangle 0 high pins y
    stage.pointerMove({2000, 0});
    EXPECT_DOUBLE_EQ(knob->x(), 310);
    stage.pointerMove({0, 0});
    EXPECT_DOUBLE_EQ(knob->x(), 10);
    stage.stopDrag();
    stage.pointerMove({164, 90});
    EXPECT_DOUBLE_EQ(knob->x(), 10);
    EXPECT_EQ(stage.dragging(), nullptr);
}

TEST(Pointer, LeaveGoesToTheStageRootAndEnterFrameToClipsOnStage) {
    Stage stage(800, 480);
    int leaves = 0;
    stage.root()->addEventListener(EventType::PointerLeave, "l", [&](Event&) { ++leaves; });
    stage.pointerLeave();
    EXPECT_EQ(leaves, 1);

    ClipPtr a = Clip::create("a"), b = Clip::create("b"), off = Clip::create("off");
    stage.root()->addChild(a);
    stage.root()->addChild(b);
    std::vector<std::string> log;
    a->addEventListener(EventType::EnterFrame, "f", [&](Event&) {
        log.push_back("a");
        b->removeFromParent();  // b must not hear this tick's enter-frame
    });
    b->addEventListener(EventType::EnterFrame, "f", [&](Event&) { log.push_back("b"); });
    off->addEventListener(EventType::EnterFrame, "f", [&](Event&) { log.push_back("off"); });
    stage.dispatchEnterFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(Pointer, RemovedReachesTheSubtreeOnce) {
    Stage stage(800, 480);
    ClipPtr level = Clip::create("level"), panel = Clip::create("panel");
    level->addChild(panel);
    stage.root()->addChild(level);
    int died = 0;
    panel->addEventListener(EventType::Removed, "died", [&](Event& e) {
        EXPECT_EQ(e.target, level);
        ++died;
    });
    stage.root()->addChild(level);  // moving to the top is not a removal
    EXPECT_EQ(died, 0);
    level->removeFromParent();
    level->removeFromParent();
    EXPECT_EQ(died, 1);
}

}  // namespace
}  // namespace wm::rt
