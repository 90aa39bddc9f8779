// The pointer walk steps into a clip's space one clip at a time and passes by subtrees whose kept
// bounds do not hold the point; these tests hold that against changes made after a tap, and
// against a plain walk with whole matrices and bounds worked out afresh.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/package_build.h"
#include "runtime/display/stage.h"

namespace wm::rt {
namespace {

using wm::test::PackageBuilder;

// The shape starts at the clip's own origin; x and y move the clip, not the shape.
ClipPtr box(const std::string& name, double x, double y, double w, double h) {
    ClipPtr c = Clip::create(name);
    c->setShape(RectDesc{0, 0, w, h});
    c->setX(x);
    c->setY(y);
    return c;
}

std::string nameAt(const Stage& s, Point p) {
    ClipPtr c = s.hitTarget(p);
    return c ? c->name() : "(none)";
}

// A room at (100, 0) holding a and b (20 x 20 at 0 and 40), a short text at (0, 40), a hidden box
// at (0, 100), and a stopped shelf whose book comes on frame 2; an empty box far off at x 600.
struct Scene {
    Stage stage{800, 480};
    ClipPtr room = Clip::create("room"), far = Clip::create("far");
    ClipPtr a = box("a", 0, 0, 20, 20), b = box("b", 40, 0, 20, 20), hidden = box("h", 0, 100, 20, 20);
    ClipPtr text = Clip::create("t"), shelf;

    Scene() {
        PackageBuilder pb;
        pb.box("Book", 10, 10);
        auto& shelfSym = pb.symbol("Shelf", 2);
        PackageBuilder::place(shelfSym, "Book", "book", 2, 2);
        shelf = Clip::fromSymbol(pb.done(), "Shelf");
        shelf->stop();
        shelf->setY(300);
        text->setText("hi");
        text->setY(40);
        hidden->setVisible(false);
        room->setX(100);
        far->setX(600);
        for (const auto& c : {a, b, text, hidden}) room->addChild(c);
        for (const auto& c : {room, far, shelf}) stage.root()->addChild(c);
    }
};

TEST(HitWalk, ChangesAfterATapAreSeenByTheNext) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Point tap;
        const char* expected;
    };
    // Each tap lies where only the change can bring the expected clip. Turned by 90 degrees about
    // its origin at stage (100, 0), a covers x 80 to 100, so (90, 5) hits it; scaled by 3 it
    // reaches to (160, 60), so (155, 50) does.
    const Case cases[] = {
        {"move a child", [](Scene& s) { s.a->setX(200); }, {305, 10}, "a"},
        {"move its parent", [](Scene& s) { s.room->setY(100); }, {110, 110}, "a"},
        {"scale a child", [](Scene& s) { s.a->setScaleX(3); s.a->setScaleY(3); }, {155, 50}, "a"},
        {"rotate a child", [](Scene& s) { s.a->setRotation(90); }, {90, 5}, "a"},
        {"grow its box", [](Scene& s) { s.a->setShape(RectDesc{0, 0, 300, 20}); }, {350, 10}, "a"},
        {"lengthen a text", [](Scene& s) { s.text->setText("a much longer line of text"); }, {300, 45}, "t"},
        {"show a hidden child", [](Scene& s) { s.hidden->setVisible(true); }, {110, 110}, "h"},
        {"add a child", [](Scene& s) { s.room->addChild(box("new", 500, 0, 20, 20)); }, {610, 10}, "new"},
        {"take a child to another parent", [](Scene& s) { s.far->addChild(s.a); }, {605, 5}, "a"},
        {"remove a child", [](Scene& s) { s.b->removeFromParent(); }, {150, 10}, "(none)"},
        {"a timeline child arrives", [](Scene& s) { s.shelf->gotoAndStop(2); }, {5, 305}, "book"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        std::string before = nameAt(s.stage, c.tap);  // works out and keeps every clip's bounds
        // If the tap gave the expected name beforehand, the case would pass on stale bounds as
        // well.
        ASSERT_NE(before, c.expected);
        c.change(s);
        EXPECT_EQ(nameAt(s.stage, c.tap), c.expected);
    }
}

TEST(HitWalk, AClipScaledToNothingTakesNoTap) {
    struct Case {
        double scaleX, scaleY, rotation;
        bool mouseChildren;
    };
    // Covers one axis, both axes and a turned clip; the last case has mouseChildren off, where the
    // lid would answer for its knob.
    const Case cases[] = {{0, 1, 0, true}, {1, 0, 0, true}, {0, 0, 0, true}, {0, 1, 30, true}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaleX << " x " << c.scaleY << " at " << c.rotation);
        Stage stage(800, 480);
        stage.root()->addChild(box("floor", 0, 0, 800, 480));
        ClipPtr lid = box("lid", 100, 100, 10, 10);
        lid->addChild(box("knob", 0, 0, 5, 5));
        lid->setMouseChildren(c.mouseChildren);
        lid->setScaleX(c.scaleX);
        lid->setScaleY(c.scaleY);
        lid->setRotation(c.rotation);
        stage.root()->addChild(lid);
        // Its box holds its own origin, which every stage point would map to.
        EXPECT_EQ(nameAt(stage, {300, 300}), "floor");
        // The lid's origin lies on this very point, and still the floor gets the tap.
        EXPECT_EQ(nameAt(stage, {100, 100}), "floor");
    }
}

// --- against a plain walk

std::optional<Rect> plainArea(const Clip& c) {
    // A shape hides the text even when it has no area: with a width of 0 the answer is no area,
    // not the text's box.
    if (const auto& s = c.shape()) {
        if (s->w > 0 && s->h > 0) return Rect{s->x, s->y, s->w, s->h};
        return std::nullopt;
    }
    if (c.isText()) {
        // An empty text counts as one character, so at size 20 it still covers 12 by 25. The
        // factors have to match those of the clip, as check() compares the bounds exactly.
        double chars = std::max<size_t>(1, c.text().size());
        return Rect{0, 0, chars * c.textDesc()->size * 0.6, c.textDesc()->size * 1.25};
    }
    return std::nullopt;
}

// Bounds are in c's own space: each visible child's bounds are worked out in the child's space and
// brought over by its local matrix. The visibility of c itself is left to the caller.
Rect plainBounds(const Clip& c) {
    Rect r;
    if (auto own = plainArea(c)) r = *own;
    for (const auto& k : c.children()) {
        if (!k->visible()) continue;
        Rect kb = plainBounds(*k);
        if (!kb.empty()) r = r.united(k->localMatrix().apply(kb));
    }
    return r;
}

bool plainOwnHit(const Clip& c, const Matrix& m, Point p) {
    auto area = plainArea(c);
    // A determinant of 0, as with scaleX 0, means the matrix has no inverse, so this has to come
    // before inverted().
    if (!area || area->empty() || m.a * m.d - m.b * m.c == 0) return false;
    return area->contains(m.inverted().apply(p));
}

// Answers for a whole subtree as one target, so the mouse switches of the clips inside are not
// asked; hidden ones still drop out. m already includes c's own matrix, unlike the parent matrix
// plainHit takes.
bool plainAnyHit(const Clip& c, const Matrix& m, Point p) {
    if (plainOwnHit(c, m, p)) return true;
    for (auto it = c.children().rbegin(); it != c.children().rend(); ++it)
        if ((*it)->visible() && plainAnyHit(**it, m * (*it)->localMatrix(), p)) return true;
    return false;
}

ClipPtr plainHit(const ClipPtr& c, const Matrix& parent, Point p) {
    if (!c->visible()) return nullptr;
    Matrix m = parent * c->localMatrix();
    // With mouseChildren off the search ends here: either c takes the hit for its subtree or
    // nothing in it does.
    if (!c->mouseChildren()) return c->mouseEnabled() && plainAnyHit(*c, m, p) ? c : nullptr;
    // The last child lies on top, so it is asked first.
    for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
        if (ClipPtr r = plainHit(*it, m, p)) return r;
    // Reached when no child took the point. With mouseEnabled off c's own area lets it through to
    // whatever lies beneath.
    return c->mouseEnabled() && plainOwnHit(*c, m, p) ? c : nullptr;
}

// A random tree of clips, changed step by step and compared with the plain walk. The pool keeps a
// reference to each clip, so one taken off the tree can be changed further and put back later.
struct Fuzz {
    Stage stage{800, 480};
    std::vector<ClipPtr> pool;
    PackagePtr pkg;
    // A seed repeats its run with the same standard library; another may turn the same random
    // numbers into different picks.
    std::mt19937 rng;

    explicit Fuzz(unsigned seed) : rng(seed) {
        PackageBuilder pb;
        pb.box("Book", 30, 20);
        auto& shelf = pb.box("Shelf", 60, 10, 3);
        // Frame 1 shows left, frame 2 both and frame 3 right, which reaches to x 70, past the
        // shelf's own 60, so a change of frame also changes the bounds.
        PackageBuilder::place(shelf, "Book", "left", 1, 2, 0, 10);
        PackageBuilder::place(shelf, "Book", "right", 2, 3, 40, 10);
        pkg = pb.done();
        for (int i = 0; i < 30; ++i) pool.push_back(make(i));
        // Runs after the pool is full, as pickParent may choose any clip in it.
        for (const auto& c : pool) pickParent(c)->addChild(c);
    }

    // Gives 0 to n - 1; n has to be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    ClipPtr any() { return pool[pick(static_cast<int>(pool.size()))]; }
    ClipPtr pickParent(const ClipPtr& c) {
        // Takes the root at least one time in three. Only c itself is ruled out, so the clip
        // chosen may lie inside c's subtree.
        ClipPtr p = pick(3) ? any() : stage.root();
        return p == c ? stage.root() : p;
    }

    ClipPtr make(int i) {
        ClipPtr c;
        switch (pick(4)) {
        case 0: c = Clip::fromSymbol(pkg, "Shelf"); c->stop(); break;
        case 1: c = Clip::create(); c->setText(std::string(1 + pick(8), 'x')); break;
        case 2: c = Clip::create(); break;
        default: c = box("", 0, 0, real(5, 120), real(5, 120)); break;
        }
        c->setName("c" + std::to_string(i));
        c->setX(real(-50, 700));
        c->setY(real(-50, 400));
        return c;
    }

    void mutate() {
        // Repeated entries make the plain setting the likeliest, while 0 collapses a clip and -1
        // mirrors it. Both tables have 7 entries, which the pick(7) calls below rely on.
        static const double scales[] = {1, 1, 1, 2, 0.5, -1, 0};
        static const double turns[] = {0, 0, 0, 30, 90, -45, 180};
        ClipPtr c = any();
        switch (pick(13)) {
        case 0: c->setX(real(-50, 700)); break;
        case 1: c->setY(real(-50, 400)); break;
        case 2: c->setScaleX(scales[pick(7)]); break;
        case 3: c->setScaleY(scales[pick(7)]); break;
        case 4: c->setRotation(turns[pick(7)]); break;
        case 5: c->setVisible(pick(4) != 0); break;
        case 6: c->setShape(pick(3) ? std::optional<RectDesc>(RectDesc{real(-20, 0), real(-20, 0), real(0, 150), real(0, 150)}) : std::nullopt); break;
        // A length of 0 is possible, which tries the one-character minimum for empty text.
        case 7: c->setText(std::string(pick(30), 'y')); break;
        case 8: c->setMouseEnabled(pick(4) != 0); break;
        case 9: c->setMouseChildren(pick(4) != 0); break;
        case 10: pickParent(c)->addChildAt(c, pick(5)); break;
        case 11: pick(3) ? c->removeFromParent() : (c->parentPtr() ? c->parentPtr()->setChildIndex(c, pick(5)) : void()); break;
        // Frames count from 1, so this stays within 1 and totalFrames().
        case 12: c->gotoAndStop(1 + pick(c->totalFrames())); break;
        }
    }

    void check() {
        for (const auto& c : pool) {
            // Also asks clips that are off the stage. Asking makes each clip work out its bounds,
            // which the next changes then have to outdate.
            Rect got = c->localBounds(), want = plainBounds(*c);
            ASSERT_TRUE(got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h) << c->name();
        }
        for (int i = 0; i < 20; ++i) {
            // Reaches 100 or more beyond the 800 x 480 stage on each side.
            Point p{real(-100, 900), real(-100, 600)};
            ClipPtr want = plainHit(stage.root(), Matrix{}, p);
            ASSERT_EQ(stage.hitTarget(p), want) << "at " << p.x << ", " << p.y;
        }
    }
};

TEST(HitWalk, MatchesAPlainWalkThroughChanges) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Fuzz f(seed);
        for (int step = 0; step < 600; ++step) {
            f.mutate();
            // Checking every third step lets several changes pile up on bounds kept from the last
            // check.
            if (step % 3 == 0) {
                // A failed ASSERT in check() leaves only check(); this stops the test at the first
                // mismatch.
                ASSERT_NO_FATAL_FAILURE(f.check());
            }
        }
    }
}

}  // namespace
}  // namespace wm::rt
