// The painter on a software renderer in memory: what it draws, where the stretch puts it, and what
// it reports having drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "frontend/window/clip_marks.h"
#include "frontend/window/stage_painter.h"
#include "runtime/display/stage.h"
#include "tests/frontend/frontend_fixture.h"

namespace wm::frontend {
namespace {

using test::MemoryTarget;
using test::Pixel;
using test::place;

// What is expected wherever no clip is drawn; the checks that something stays unseen compare with
// it.
constexpr Pixel kBackground{32, 36, 40};

// Stage 400x200 shown in 800x200: twice as wide, the same height.
constexpr double kStageW = 400, kStageH = 200;
constexpr int kWinW = 800, kWinH = 200;
// x and y differ in scale on purpose, so a painter that mixed them up would put boxes in the wrong
// place.
const StageView kView{kStageW, kStageH, kWinW, kWinH};

// Turns stage x into window x: 30 becomes 60. Stage y needs no such step, as the height is not
// stretched.
int winX(double stageX) { return static_cast<int>(stageX * 2); }

// The tolerance is per channel and takes up small rounding differences in blending.
bool near(Pixel p, Pixel q, int tol = 4) {
    return std::abs(p.r - q.r) <= tol && std::abs(p.g - q.g) <= tol && std::abs(p.b - q.b) <= tol;
}
// A range and not one colour, for the outline around clips that take the pointer: much red and
// green, little blue.
bool amber(Pixel p) { return p.r > 180 && p.g > 150 && p.b < 90; }

// The order of the members matters: the painter is built on the target's renderer, so it must be
// made after the target and destroyed before it.
struct PainterTest : ::testing::Test {
    rt::Stage stage{kStageW, kStageH};
    rt::PackagePtr pkg = test::boxPackage();
    MemoryTarget target{kWinW, kWinH};
    StagePainter painter{target.renderer};

    void paint() { painter.paint(stage, kView); }
};

TEST_F(PainterTest, DrawsVisibleBoxesWhereTheStretchPutsThemAndReportsTheirNames) {
    auto root = stage.root();
    place(root, pkg, "Door", "door1", 10, 10)->gotoAndStop(2);
    place(root, pkg, "Slot", "slot1", 60, 10)->gotoAndStop(3);
    auto half = rt::Clip::create("half");
    half->setX(110);
    half->setY(10);
    // Set on the parent, so the blue box inside must take it over: 40 / 2 + 255 / 2 gives the blue
    // of about 147 expected below.
    half->setAlpha(0.5);
    root->addChild(half);
    place(half, pkg, "Blue", "dim", 0, 0);
    place(root, pkg, "Red", "ghost", 160, 10)->setVisible(false);
    auto hidden = rt::Clip::create("hidden");
    hidden->setVisible(false);
    root->addChild(hidden);
    place(hidden, pkg, "Red", "lost", 210, 10);
    place(root, pkg, "Words", "greeting", 10, 100);
    paint();

    // A reference, so after the later paints it shows the newest report without being fetched
    // again.
    const PaintReport& r = painter.report();
    EXPECT_EQ(r.names, (std::vector<std::string>{"door1", "slot1", "dim"}));
    EXPECT_EQ(r.captions, std::vector<std::string>{}) << "a player sees no internal names";
    EXPECT_EQ(r.texts, (std::vector<std::string>{"Hello"}));
    painter.setCaptions(true);
    paint();
    EXPECT_EQ(r.captions, (std::vector<std::string>{"door1 [Open]", "slot1 #3", "dim"}));
    painter.setCaptions(false);
    // Painted once more without captions, so that their backs and letters cannot lie on the pixels
    // read below.
    paint();

    EXPECT_TRUE(near(target.at(winX(30), 30), {128, 128, 0}));  // the door's middle, in its own colour
    EXPECT_TRUE(near(target.at(winX(130), 30), {16, 18, 147}));  // blue at half alpha over the background
    EXPECT_TRUE(near(target.at(winX(180), 30), kBackground));    // hidden
    EXPECT_TRUE(near(target.at(winX(230), 30), kBackground));    // under a hidden parent

    int bright = 0;  // the white text "Hello" at size 20
    for (int y = 100; y < 130; ++y)
        for (int x = winX(10); x < winX(70); ++x) {
            Pixel p = target.at(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
        }
    // A low bar on purpose: it proves letters were drawn without fixing their exact shape.
    EXPECT_GT(bright, 40);
}

// Five boxes in a row, told apart by the pixel just left of each. The bright outline goes to
// listeners for clicks and presses and to buttons, not to plain art, nor to a clip whose parent
// keeps the pointer from its children.
TEST_F(PainterTest, WhatTakesThePointerHasABrightThickOutline) {
    auto root = stage.root();
    auto noop = [](rt::Event&) {};
    place(root, pkg, "Red", "tap", 10, 60)->addEventListener(rt::EventType::Click, "t", noop);
    place(root, pkg, "Red", "plain", 80, 60);
    auto spot = place(root, pkg, "Red", "spot", 150, 60);
    spot->setAlpha(0);  // an invisible hotspot still takes taps
    spot->addEventListener(rt::EventType::MouseDown, "t", noop);
    place(root, pkg, "Red", "btn", 220, 60)->setButtonMode(true);
    auto group = rt::Clip::create("group");
    group->setX(290);
    group->setY(60);
    // The inner box has a click listener but can never receive a click, so it must look like plain
    // art.
    group->setMouseChildren(false);
    root->addChild(group);
    place(group, pkg, "Red", "inner", 0, 0)->addEventListener(rt::EventType::Click, "t", noop);
    paint();

    struct Case {
        const char* name;
        double x;
        bool bright;
    };
    for (const Case& c : {Case{"tap", 10, true}, Case{"plain", 80, false}, Case{"spot", 150, true},
                          Case{"btn", 220, true}, Case{"inner", 290, false}}) {
        SCOPED_TRACE(c.name);
        // Row 80 is half way down boxes that run from 60 to 100. For "tap", x 10 gives window 20,
        // so pixel 19 is read, where only an outline reaching past the box can show.
        Pixel justOutside = target.at(winX(c.x) - 1, 80);
        EXPECT_EQ(amber(justOutside), c.bright);
        if (!c.bright) {
            EXPECT_TRUE(near(justOutside, kBackground));
        }
    }
    EXPECT_TRUE(near(target.at(winX(170), 80), kBackground));  // the hotspot's inside stays unseen
    // The hotspot is reported in spite of its alpha of 0, unlike a clip that is set invisible.
    EXPECT_EQ(painter.report().names,
              (std::vector<std::string>{"tap", "plain", "spot", "btn", "inner"}));
}

// Pixels in the window rectangle [x, x+w) x [y, y+h) that belong to a caption's solid back.
int captionPixels(MemoryTarget& t, int x, int y, int w, int h) {
    int n = 0;
    // Two back colours are counted. The tolerance of 2 keeps the background out, which is 16 or
    // more away from the first in every channel.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (Pixel p = t.at(i, j); near(p, {16, 18, 20}, 2) || near(p, {0x6b, 0x4f, 0}, 2)) ++n;
    return n;
}

TEST_F(PainterTest, ACaptionIsDrawnWithItsClipSoWhatCoversTheClipCoversItsName) {
    auto root = stage.root();
    place(root, pkg, "Red", "under", 10, 10);
    auto lock = place(root, pkg, "Red", "lock", 10, 120);
    // Same size and place as the lock's own box, so once shown it hides the whole lock.
    auto dial = place(lock, pkg, "Blue", "", 0, 0);  // fills its parent, no name of its own
    dial->setVisible(false);
    auto cover = place(root, pkg, "Blue", "", 0, 0);  // a popup over "under"
    // 40 x 3 by 40 x 2 makes 120 by 80 from the stage corner: enough to hide "under", which ends
    // at 50, and too short to touch the lock at y 120.
    cover->setScaleX(3);
    cover->setScaleY(2);
    cover->setVisible(false);
    // Each caption sits at its clip's top-left corner on screen, 2 pixels in.
    auto underCaption = [&] { return captionPixels(target, winX(10) + 2, 12, 24, 10); };
    auto lockCaption = [&] { return captionPixels(target, winX(10) + 2, 122, 24, 10); };

    paint();
    EXPECT_EQ(underCaption(), 0) << "captions are off unless asked for";
    EXPECT_EQ(lockCaption(), 0);

    painter.setCaptions(true);
    paint();
    // The rectangle holds 24 x 10 = 240 pixels, some of them taken by letters, so a part of it is
    // enough.
    EXPECT_GT(underCaption(), 20);
    EXPECT_GT(lockCaption(), 20);

    cover->setVisible(true);
    dial->setVisible(true);
    paint();
    EXPECT_EQ(underCaption(), 0) << "the name shows through a popup over its clip";
    EXPECT_TRUE(near(target.at(winX(10) + 8, 16), {0, 0, 255}));
    EXPECT_EQ(lockCaption(), 0) << "the name shows through the clip's own children";
    // The report lists captions that were drawn, even when something painted later covers them.
    // The two blue boxes have neither name nor label and add nothing.
    EXPECT_EQ(painter.report().captions, (std::vector<std::string>{"under", "lock"}));
}

// paintIfChanged() must repaint for whatever alters the picture and keep still otherwise. Magenta
// laid over the target shows which happened: it stays if nothing was painted and is gone after a
// repaint.
TEST_F(PainterTest, AFrameWithNoChangePaintsNothing) {
    auto root = stage.root();
    auto door = place(root, pkg, "Door", "door", 10, 10);
    auto text = place(root, pkg, "Words", "words", 10, 100);
    auto group = rt::Clip::create("group");
    group->setX(200);
    root->addChild(group);
    auto inGroup = place(group, pkg, "Red", "inGroup", 0, 0);
    auto hidden = rt::Clip::create("hidden");
    hidden->setVisible(false);
    root->addChild(hidden);
    auto underHidden = place(hidden, pkg, "Red", "underHidden", 0, 0);
    auto spare = rt::Clip::fromSymbol(pkg, "Blue");

    // The first call has no earlier picture to compare with, so it paints.
    ASSERT_TRUE(painter.paintIfChanged(stage, kView));
    // Whatever the target holds when nothing changed stays there: nothing was drawn over it.
    auto scribble = [&] {
        // Goes straight to the renderer, behind the painter's back, so the painter cannot take it
        // for a change.
        SDL_SetRenderDrawColor(target.renderer, 255, 0, 255, 255);
        SDL_RenderClear(target.renderer);
    };
    scribble();
    EXPECT_FALSE(painter.paintIfChanged(stage, kView));
    // An empty spot of the stage, so a repaint would have turned it to background.
    EXPECT_TRUE(near(target.at(winX(300), 150), {255, 0, 255}));

    StageView wider = kView;
    // 600 pixels for 400 stage units makes the stretch 1.5 instead of 2, with the same clips on
    // stage.
    wider.windowW = 600;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool repaints;
    };
    // The cases share one stage and build on each other, so their order counts: the spare clip is
    // added, then moved to index 0, then removed, and the glow is pushed before its colour is
    // changed through back().
    const Case cases[] = {
        {"a move", [&] { door->setX(12); }, true},
        {"a frame", [&] { door->gotoAndStop(2); }, true},
        {"an alpha", [&] { door->setAlpha(0.5); }, true},
        {"a scale", [&] { inGroup->setScaleY(1.5); }, true},
        {"a rotation", [&] { inGroup->setRotation(10); }, true},
        {"a child added", [&] { group->addChild(spare); }, true},
        {"children reordered", [&] { group->setChildIndex(spare, 0); }, true},
        {"a child removed", [&] { group->removeChild(spare); }, true},
        {"a text", [&] { text->setText("Bye"); }, true},
        {"a glow", [&] { door->filters().push_back(rt::GlowFilter{}); }, true},
        {"a glow's colour", [&] { door->filters().back().color = 0xff0000; }, true},
        {"a stroke", [&] { group->graphics().lineTo(30, 30); }, true},
        {"a tap listener", [&] { inGroup->addEventListener(rt::EventType::Click, "k", [](rt::Event&) {}); }, true},
        {"the pointer kept from children", [&] { group->setMouseChildren(false); }, true},
        {"a name", [&] { door->setName("gate"); }, true},
        {"a clip hidden", [&] { text->setVisible(false); }, true},
        {"a move under a hidden parent", [&] { underHidden->setX(50); }, false},
        {"the window's size", [&] {}, true},
        {"captions on", [&] { painter.setCaptions(true); }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        // The case is picked by its text, so renaming it in the table without changing this line
        // would test the usual view instead.
        const StageView& view = std::string(k.what) == "the window's size" ? wider : kView;
        scribble();
        EXPECT_EQ(painter.paintIfChanged(stage, view), k.repaints);
        // Checks the returned answer against the target, so neither a false report nor a silent
        // paint gets through.
        EXPECT_EQ(near(target.at(winX(300), 150), {255, 0, 255}), !k.repaints);
        // The new state must have been remembered: asking again with nothing changed paints
        // nothing.
        EXPECT_FALSE(painter.paintIfChanged(stage, view));
        // Goes back to the usual view, since the next case would otherwise repaint for the size
        // alone and prove nothing of its own.
        if (view.windowW != kView.windowW) painter.paint(stage, kView);
    }
}

// The last glow value chooses the side: false spreads outside the box, true works inward from its
// edge.
TEST_F(PainterTest, GlowsRotationAndStrokesShowOnScreen) {
    auto root = stage.root();
    auto halo = place(root, pkg, "Red", "halo", 20, 20);
    halo->filters().push_back(rt::GlowFilter{0x00ffff, 1, 10, 10, 2, 1, false});
    auto rim = place(root, pkg, "Red", "rim", 100, 20);
    rim->filters().push_back(rt::GlowFilter{0xffffff, 1, 10, 10, 2, 1, true});
    // The diagonal of a 40 box is 56.6, and half of it is 28.3, so after the turn the middle lies
    // at 250, 78. At y 53 the turned box is only about 6 wide, while the unturned one would still
    // cover x 285.
    place(root, pkg, "Blue", "turned", 250, 50)->setRotation(45);
    auto pen = rt::Clip::create("pen");
    root->addChild(pen);
    // 4 thick around y 180, so the line ends at about 182 and the check at 186 finds background.
    pen->graphics().lineStyle(4, 0xff00ff);
    pen->graphics().moveTo(20, 180);
    pen->graphics().lineTo(200, 180);
    paint();

    Pixel outside = target.at(winX(20 - 3), 40);  // 3 stage pixels left of the halo's box
    // Cyan light adds green and blue but no red, so the three channels tell a glow from a spill of
    // the red box.
    EXPECT_GT(outside.g, kBackground.g + 40);
    EXPECT_GT(outside.b, kBackground.b + 40);
    EXPECT_LT(outside.r, kBackground.r + 10);
    EXPECT_TRUE(near(target.at(winX(40), 40), {255, 0, 0}));  // the halo is outside only

    Pixel insideRim = target.at(winX(100) + 2, 40);
    // The box is pure red, so green here can only come from the white glow.
    EXPECT_GT(insideRim.g, 100);                                 // whitened near the edge
    EXPECT_TRUE(near(target.at(winX(120), 40), {255, 0, 0}));  // the middle is untouched
    EXPECT_TRUE(near(target.at(winX(100) - 2, 40), kBackground)); // nothing outside

    // Turned 45 degrees about its top-left corner: its middle is below that corner, and the corner
    // the unturned box would have had at the top right is empty.
    EXPECT_TRUE(near(target.at(winX(250), 78), {0, 0, 255}));
    EXPECT_TRUE(near(target.at(winX(285), 53), kBackground));

    EXPECT_TRUE(near(target.at(winX(100), 180), {255, 0, 255}));
    EXPECT_TRUE(near(target.at(winX(100), 186), kBackground));
}

// Puts values on stage that have no sensible place in pixels: not-a-number, infinity, zero and
// huge sizes. The plain box "fine" is added last and must still be painted and reported, which
// shows that paint() got past the others.
TEST_F(PainterTest, BrokenNumbersDrawNothingAndHarmNothing) {
    auto root = stage.root();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto lost = place(root, pkg, "Red", "lost", nan, 10);
    // Sound in itself, but its place depends on the parent's, so it must be left out along with
    // the parent.
    place(lost, pkg, "Red", "lostChild", 0, 0);
    auto flat = place(root, pkg, "Red", "flat", 10, 10);
    // A box of no width, still with an outer and an inner glow to work out.
    flat->setScaleX(0);
    flat->filters().push_back(rt::GlowFilter{});
    flat->filters().push_back(rt::GlowFilter{0xffffff, 1, 6, 6, 2, 1, true});
    // Far past what an integer pixel position can hold.
    place(root, pkg, "Red", "far", 1e300, 1e300)->filters().push_back(rt::GlowFilter{});
    place(root, pkg, "Red", "odd", 200, 10)->filters().push_back(rt::GlowFilter{0xffffff, nan, nan, nan, nan, 1, false});
    auto tiny = place(root, pkg, "Red", "tiny", 250, 10);
    tiny->setScaleX(1e-300);
    tiny->filters().push_back(rt::GlowFilter{});
    place(root, pkg, "Red", "dim", 10, 60)->setAlpha(inf);
    auto huge = place(root, pkg, "Words", "huge", 0, 0);
    // Size 20 times a million asks for letters 20 million pixels high, far too many for a texture
    // of the size shown.
    huge->setScaleX(1e6);
    huge->setScaleY(1e6);
    auto turned = place(root, pkg, "Words", "turned", 0, 0);
    turned->setScaleX(1e6);
    turned->setScaleY(1e6);
    turned->setRotation(30);
    auto wide = place(root, pkg, "Red", "wide", 0, 0);
    wide->setScaleX(1e6);
    wide->setScaleY(1e6);
    wide->setRotation(10);
    // Almost clear, so this giant box hardly tints the stage it lies over.
    wide->setAlpha(0.02);
    wide->filters().push_back(rt::GlowFilter{});
    place(root, pkg, "Words", "empty", 0, 0)->setText("");
    // A text field of a tiny size scaled up: on screen it is readable, but its wrap width counted
    // in its own texture pixels lies far past any integer.
    auto fieldPkg = std::make_shared<rt::Package>();
    rt::SymbolDesc& field = fieldPkg->symbols["Field"];
    field.name = "Field";
    field.shape = rt::RectDesc{0, 0, 100, 20};
    field.text = rt::TextDesc{"Hello", 1e-9, 0xffffff, "left"};
    auto speck = place(root, fieldPkg, "Field", "speck", 300, 300);
    // 1e-9 times 1e10 gives letters of size 10, while the field's width of 100 grows to 1e12.
    speck->setScaleX(1e10);
    speck->setScaleY(1e10);
    place(root, pkg, "Red", "fine", 100, 100);
    paint();

    EXPECT_TRUE(near(target.at(winX(120), 120), {255, 0, 0}));
    const auto& names = painter.report().names;
    // Exactly one entry: neither dropped because of the broken clips nor reported twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), "fine"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "lost"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "lostChild"), 0);

    // A minimised window: nothing to draw into, and no trouble.
    painter.paint(stage, StageView{kStageW, kStageH, 0, 0});
}

TEST(ClipMarks, WhoTakesThePointer) {
    auto pkg = test::boxPackage();
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; they work only on
        // the clip they are given.
        void (*setUp)(rt::Clip&);
        // What the clip's parents decide is passed in by the caller, so a clip alone is enough to
        // test the rule.
        bool blockedAbove;
        bool takes;
    };
    const Case cases[] = {
        {"art only", [](rt::Clip&) {}, false, false},
        {"a tap listener", [](rt::Clip& c) { c.addEventListener(rt::EventType::Click, "k", [](rt::Event&) {}); },
         false, true},
        {"a press listener",
         [](rt::Clip& c) { c.addEventListener(rt::EventType::MouseUp, "k", [](rt::Event&) {}); }, false, true},
        {"a move listener only",
         [](rt::Clip& c) { c.addEventListener(rt::EventType::PointerMove, "k", [](rt::Event&) {}); }, false, false},
        {"a button", [](rt::Clip& c) { c.setButtonMode(true); }, false, true},
        {"a button switched off",
         [](rt::Clip& c) {
             c.setButtonMode(true);
             // Being switched off wins over button mode, whichever the clip has besides.
             c.setMouseEnabled(false);
         },
         false, false},
        {"a button under a parent that keeps the pointer", [](rt::Clip& c) { c.setButtonMode(true); }, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new clip for each case, as listeners and switches would otherwise pile up.
        rt::ClipPtr c = rt::Clip::fromSymbol(pkg, "Red");
        k.setUp(*c);
        EXPECT_EQ(takesPointer(*c, k.blockedAbove), k.takes);
    }
}

TEST(ClipMarks, CaptionsSayNameAndLabelOrFrame) {
    auto pkg = test::boxPackage();
    struct Case {
        const char* symbol;
        const char* name;
        int frame;
        const char* caption;
    };
    // A label holds until the next one starts: Door has labels on frames 1 and 2, so frame 3 still
    // reads Open. Slot has six frames and no labels, so it shows the number. Red has one frame, so
    // only its name is left, or nothing.
    const Case cases[] = {
        {"Red", "key", 1, "key"},            {"Door", "door1", 1, "door1 [Shut]"},
        {"Door", "door1", 3, "door1 [Open]"}, {"Slot", "slot2", 5, "slot2 #5"},
        {"Slot", "", 4, "#4"},                {"Red", "", 1, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.caption);
        rt::ClipPtr c = rt::Clip::fromSymbol(pkg, k.symbol);
        c->setName(k.name);
        c->gotoAndStop(k.frame);
        EXPECT_EQ(captionOf(*c), k.caption);
    }
}

TEST(TextCacheTest, KeepsTextWhileUsedAndLetsItGoAfter) {
    MemoryTarget target(64, 64);
    TextCache cache(target.renderer);
    // An empty problem means the font was loaded, without which the checks below would mean
    // nothing.
    ASSERT_EQ(cache.problem(), "");
    TextImage a = cache.get("pick me", 12, 0xffffff);
    ASSERT_NE(a.texture, nullptr);
    // The same pointer shows that the text was kept and not drawn a second time.
    EXPECT_EQ(cache.get("pick me", 12, 0xffffff).texture, a.texture);
    // Size is part of what identifies an entry; a texture made for 12 must not be handed out for
    // 13.
    EXPECT_NE(cache.get("pick me", 13, 0xffffff).texture, a.texture);
    EXPECT_EQ(cache.get("", 12, 0xffffff).texture, nullptr);
    // Age is counted in endFrame() calls. Only "still here" is asked for during these 300 frames,
    // so both sizes of "pick me" grow old and are dropped.
    for (int i = 0; i < 300; ++i) {
        cache.get("still here", 12, 0xffffff);
        cache.endFrame();
    }
    // The texture held in a belongs to a dropped entry by now and must not be used after the loop.
    EXPECT_EQ(cache.size(), 1u);
}

TEST(TextCacheTest, AMissingFontIsReportedAndDrawsNoText) {
    MemoryTarget target(64, 64);
    TextCache cache(target.renderer, "/nonexistent/NoSuchFont.ttf");
    EXPECT_NE(cache.problem().find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
    // A cache without a font still answers, with no texture, so a caller has to be ready for null.
    EXPECT_EQ(cache.get("text", 12, 0).texture, nullptr);
}

}  // namespace
}  // namespace wm::frontend
