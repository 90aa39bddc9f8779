#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/display/stage.h"
#include "runtime/ui/scroll_bar.h"

namespace wm::rt {
namespace {

// A 300-high track with a 50-high thumb, so the thumb travels 250; the bar sits at (100, 100).
struct Rig {
    Stage stage{800, 600};
    ClipPtr graphics = Clip::create("_mcScrollbar");
    ClipPtr track = Clip::create("track");
    ClipPtr thumb = Clip::create("thumb");
    std::vector<double> heard;
    std::unique_ptr<ScrollBar> bar;

    Rig() {
        track->setShape(RectDesc{0, 0, 20, 300});
        thumb->setShape(RectDesc{0, 0, 20, 50});
        graphics->addChild(track);
        graphics->addChild(thumb);
        graphics->setX(100);
        graphics->setY(100);
        stage.root()->addChild(graphics);
        bar = ScrollBar::bind(graphics, [this](double f) { heard.push_back(f); });
    }
    // Presses the thumb at its middle and moves the pointer by dy, without letting go.
    void grabAndMove(double dy) {
        Point at{110, 100 + thumb->y() + 25};
        stage.pointerDown(at);
        stage.pointerMove({at.x + 40, at.y + dy});  // sideways too: the thumb keeps to the track
    }
};

TEST(ScrollBar, DragReportsFractionsClampedToTheTrackEnds) {
    struct Case {
        double dy, fraction, thumbY;
    };
    for (Case c : {Case{125, 0.5, 125}, Case{250, 1, 250}, Case{1000, 1, 250}, Case{-400, 0, 0}}) {
        SCOPED_TRACE(c.dy);
        Rig rig;
        ASSERT_TRUE(rig.bar);
        rig.grabAndMove(c.dy);
        EXPECT_TRUE(rig.bar->dragging());
        EXPECT_DOUBLE_EQ(rig.thumb->x(), 0);
        EXPECT_DOUBLE_EQ(rig.thumb->y(), c.thumbY);
        EXPECT_DOUBLE_EQ(rig.bar->position(), c.fraction);
        if (c.fraction == 0) EXPECT_TRUE(rig.heard.empty());  // never moved from the top
        else EXPECT_EQ(rig.heard, std::vector<double>{c.fraction});
    }
}

TEST(ScrollBar, ReleaseAnywhereEndsTheDrag) {
    Rig rig;
    rig.grabAndMove(100);
    rig.stage.pointerUp({700, 225});  // at the same height, far off the bar, over nothing
    EXPECT_FALSE(rig.bar->dragging());
    EXPECT_EQ(rig.stage.dragging(), nullptr);
    rig.stage.pointerMove({110, 400});
    EXPECT_DOUBLE_EQ(rig.bar->position(), 0.4);
    EXPECT_EQ(rig.heard, std::vector<double>{0.4});
}

TEST(ScrollBar, SetPositionMovesTheThumbClampedAndCallsNoOne) {
    Rig rig;
    struct Case {
        double set, fraction;
    };
    for (Case c : {Case{0.25, 0.25}, Case{1, 1}, Case{0, 0}, Case{7, 1}, Case{-2, 0}, Case{NAN, 0}}) {
        rig.bar->setPosition(c.set);
        EXPECT_DOUBLE_EQ(rig.bar->position(), c.fraction);
        EXPECT_DOUBLE_EQ(rig.thumb->y(), c.fraction * 250);
    }
    EXPECT_TRUE(rig.heard.empty());
}

TEST(ScrollBar, MissingPartsAreNamedAndADeadBarLeavesNoListeners) {
    std::string why;
    ClipPtr bare = Clip::create("_mcScrollbar");
    bare->addChild(Clip::create("track"));
    EXPECT_EQ(ScrollBar::bind(bare, {}, &why), nullptr);
    EXPECT_NE(why.find("\"_mcScrollbar\" has no child \"thumb\""), std::string::npos);

    // A bar dropped mid-drag (a new game makes a new one) must leave nothing that calls it.
    Rig rig;
    rig.grabAndMove(50);
    rig.bar.reset();
    EXPECT_EQ(rig.stage.dragging(), nullptr);
    rig.stage.pointerMove({110, 300});
    rig.stage.pointerUp({110, 300});
    rig.stage.pointerDown({110, 160});
    EXPECT_EQ(rig.heard, std::vector<double>{0.2});
}

}  // namespace
}  // namespace wm::rt
