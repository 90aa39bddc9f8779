/*
 * Builds small clip trees and compares point mapping, sizes and hit tests with numbers worked by
 * hand. Shapes come from box, whose rectangle starts at the clip's own origin, so x and y give its
 * top left corner until it is turned. The hit tests hang their clips under a stage root, which
 * gives all the rectangles one space to meet in.
 */
#include <gtest/gtest.h>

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

void expectNear(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(Space, PointsThroughNestedScaleAndRotation) {
    ClipPtr outer = Clip::create("outer");
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    outer->setScaleY(2);
    ClipPtr inner = Clip::create("inner");
    inner->setX(10);
    inner->setRotation(90);
    outer->addChild(inner);
    expectNear(inner->localToGlobal({5, 0}), 120, 60);  // rotated to (0, 5), then (10, 5) x2 + offset
    expectNear(inner->globalToLocal({120, 60}), 5, 0);
    inner->setRotation(270);
    EXPECT_DOUBLE_EQ(inner->rotation(), -90);
}

TEST(Space, BoundsAndSizeCoverVisibleChildren) {
    ClipPtr c = box("c", 0, 0, 10, 10);
    ClipPtr k = box("k", 20, 30, 10, 10);
    c->addChild(k);
    c->setScaleX(2);
    // c covers 0..10 both ways and k covers 20..30 by 30..40, so together they reach 30 by 40. The
    // scale of c enters only in width: 30 x 2 = 60.
    Rect lb = c->localBounds();
    EXPECT_DOUBLE_EQ(lb.w, 30);
    EXPECT_DOUBLE_EQ(lb.h, 40);
    EXPECT_DOUBLE_EQ(c->width(), 60);
    k->setVisible(false);
    EXPECT_DOUBLE_EQ(c->height(), 10);
    // With k hidden the unscaled width is 10, so a width of 5 replaces the scale of 2 by 5 / 10 =
    // 0.5.
    c->setWidth(5);
    EXPECT_DOUBLE_EQ(c->scaleX(), 0.5);
}

TEST(Space, HitTestsUseStageRectangles) {
    Stage stage(800, 480);
    ClipPtr room = Clip::create("room");
    room->setX(100);
    room->setScaleX(0.5);
    room->setScaleY(0.5);
    stage.root()->addChild(room);
    ClipPtr area = box("f", 0, 0, 100, 100);  // stage 100..150, 0..50
    room->addChild(area);
    ClipPtr item = box("item", 140, 40, 20, 20);
    stage.root()->addChild(item);
    EXPECT_TRUE(item->hitTestObject(*area));
    // item started at 140 and shared 140..150 by 40..50 with area; from 151 it lies just past the
    // right edge.
    item->setX(151);
    EXPECT_FALSE(item->hitTestObject(*area));
    // A square turned 45 degrees: its stage rectangle takes a corner point the square itself leaves out.
    ClipPtr diamond = box("diamond", 400, 100, 100, 100);
    diamond->setRotation(45);
    stage.root()->addChild(diamond);
    // The square turns about its top corner, so its rectangle runs from about 329 to 471 across.
    // At 10 below that corner the shape itself reaches only 10 to either side, and this point is
    // 60 out.
    Point corner{400 - 60, 100 + 10};
    EXPECT_TRUE(diamond->hitTestPoint(corner));
    EXPECT_NE(stage.hitTarget(corner), diamond);  // the pointer is held to the shape itself
    EXPECT_EQ(stage.hitTarget({400, 140}), diamond);
    ClipPtr empty = Clip::create("empty");
    EXPECT_FALSE(empty->hitTestPoint({0, 0}));
    EXPECT_FALSE(empty->hitTestObject(*area));
}

TEST(Space, StrokesAndFiltersAreKept) {
    ClipPtr line = Clip::create("line");
    line->graphics().lineStyle(3, 0xff0000);
    line->graphics().moveTo(1, 2);
    line->graphics().lineTo(10, 20);
    line->graphics().lineTo(0, 0);
    ASSERT_EQ(line->graphics().segments().size(), 2u);
    // A lineTo starts where the one before it ended, here at (10, 20).
    EXPECT_DOUBLE_EQ(line->graphics().segments()[1].from.y, 20);
    EXPECT_EQ(line->graphics().segments()[0].color, 0xff0000u);
    line->graphics().clear();
    EXPECT_TRUE(line->graphics().segments().empty());
    line->filters().push_back(GlowFilter{0xffffff, 1, 6, 6});
    EXPECT_EQ(line->filters()[0].strength, 2);
    EXPECT_FALSE(line->filters()[0].inner);
}

}  // namespace
}  // namespace wm::rt
