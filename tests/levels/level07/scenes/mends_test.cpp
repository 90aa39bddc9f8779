// The faults of level 7's puzzles that are mended: a token place never stays shrunk, zoom39's solve
// opens the box once, a zoom48 turn cannot split a switch's marking, and the line drawing never
// stays over the stage once the level has left it.
#include <gtest/gtest.h>

#include "tests/levels/level07/scenes/level07_rig.h"

namespace wm::levels::level07::test {
namespace {

TEST(Level7TokenGraph, EveryMarkEndsWithThePlacesAtTheirOwnScaleAndAMoveTradesThePictures) {
    Level7Rig rig;
    rig.startAt("zoom10");
    rig.tap("z10puz");
    rig.run(400);
    ASSERT_EQ(rig.frameOf("z10puz"), 2);
    rt::ClipPtr q1 = rig.at("z10puz/q1");
    ASSERT_TRUE(q1);
    const double own = q1->scaleX();

    // a token, then an empty place it is not linked to: both marked, nothing moves
    rig.tap("z10puz/q1");
    rig.tap("z10puz/q16");
    rig.run(150);
    EXPECT_LT(q1->scaleX(), own) << "the mark shrinks the picks";
    rig.run(400);
    EXPECT_DOUBLE_EQ(q1->scaleX(), own);
    EXPECT_DOUBLE_EQ(rig.at("z10puz/q16")->scaleX(), own);
    EXPECT_EQ(rig.frameOf("z10puz/q1"), 1);

    // a token onto a linked empty place: the two trade places over 0.6 s, then trade pictures
    rig.tap("z10puz/q2");
    rig.tap("z10puz/q12");
    rig.run(800);
    EXPECT_EQ(rig.frameOf("z10puz/q12"), 2);
    EXPECT_EQ(rig.frameOf("z10puz/q2"), 11);
    ASSERT_TRUE(rig.at("z10puz/q12"));
    EXPECT_DOUBLE_EQ(rig.at("z10puz/q12")->scaleX(), own);

    // left in the middle of a mark, the places are back at their scale on the next visit
    rig.tap("z10puz/q1");
    rig.tap("z10puz/q16");
    rig.run(150);
    rig.go("main1");
    rig.run(500);
    rig.go("zoom10");
    rig.tick();
    EXPECT_EQ(rig.frameOf("z10puz"), 1) << "closed again, and its click opens it again";
    rig.tap("z10puz");
    rig.run(400);
    ASSERT_EQ(rig.frameOf("z10puz"), 2);
    for (int k = 1; k <= 16; ++k) {
        rt::ClipPtr q = rig.at("z10puz/q" + std::to_string(k));
        ASSERT_TRUE(q) << "q" << k;
        EXPECT_DOUBLE_EQ(q->scaleX(), own) << "q" << k;
    }
    EXPECT_EQ(rig.frameOf("z10puz/q1"), 1) << "the puzzle begins again";
    EXPECT_TRUE(rig.warnings.empty());
}

// One way to fill and turn both rings into their goal.
constexpr const char* kRingSolution[] = {"i13", "n1", "i13", "i14", "n1", "n1", "n1", "n1", "i13", "n1",
                                         "i14", "n1", "n1", "n1", "n1", "i13", "n1", "i14", "n1", "n1",
                                         "n1", "i13", "i14", "n1", "i13", "i14", "n1", "i14"};

TEST(Level7DoubleRing, ASolveOpensTheBoxOnceThoughTheGoalIsTestedAgainWithinItsDelay) {
    Level7Rig rig;
    rig.startAt("zoom39");
    rig.tap("z39puz");
    rig.run(400);
    ASSERT_EQ(rig.frameOf("z39puz"), 2);
    for (const char* b : kRingSolution) rig.tap(std::string("z39puz/") + b);
    EXPECT_TRUE(rig.g().flag("puzzle_solved50"));
    const int slides = rig.played("epi1slide");
    // the counters went back to 0 with the solve: a feeder press changes nothing and tests again
    rig.tap("z39puz/i13");
    rig.tap("z39puz/i14");
    rig.run(400);
    EXPECT_EQ(rig.played("epi1slide"), slides + 1) << "one opening, one sound";
    rig.run(1000);
    EXPECT_EQ(rig.frameOf("z39puz"), rig.at("z39puz")->totalFrames());
    EXPECT_TRUE(rig.warnings.empty());
}

TEST(Level7DoubleRing, ASecondSkipWithinTheDelayOpensNothingMore) {
    Level7Rig rig;
    rig.startAt("zoom39");
    rig.tap("z39puz");
    rig.run(400);
    const int slides = rig.played("epi1slide");
    rig.tap("z39puz/skip_btn");
    rig.tap("z39puz/skip_btn");
    rig.run(400);
    EXPECT_EQ(rig.played("epi1slide"), slides + 1);
    EXPECT_TRUE(rig.g().flag("puzzle_solved50"));
}

TEST(Level7RingSwitch, ATurnDuringASwitchsMarkingIsIgnoredAndTheMarkLandsWhereItWasEarned) {
    Level7Rig rig;
    rig.startAt("zoom48");
    ASSERT_EQ(rig.frameOf("z48puz/z48puzs/i10"), 2) << "place 10 starts on picture 2, what c4 needs";
    rig.tap("z48puz/z48puzs/c4");
    rig.tap("z48puz/z48puzs/n1");
    EXPECT_EQ(rig.frameOf("z48puz/z48puzs/i1"), 1) << "the ring did not turn";
    EXPECT_EQ(rig.frameOf("z48puz/z48puzs/i10"), 2);
    rig.run(350);
    EXPECT_EQ(rig.frameOf("z48puz/z48puzs/i10"), 16) << "the marked picture on the tested place";
    rig.tap("z48puz/z48puzs/n1");
    EXPECT_EQ(rig.frameOf("z48puz/z48puzs/i1"), 12) << "once marked, the ring turns again";
    EXPECT_EQ(rig.frameOf("z48puz/z48puzs/i11"), 16) << "the mark moves with the ring";
    EXPECT_TRUE(rig.warnings.empty());
}

size_t linesOn(const GameMc7& g) {
    const rt::ClipPtr& layer = g.puzzles.drawing13.layer;
    return layer ? layer->graphics().segments().size() : 0;
}

TEST(Level7Drawing, TheLinesGoWithTheBackArrowASlotPressAndTheLevelLeavingTheStage) {
    struct Case {
        const char* name;
        void (*leave)(Level7Rig&);
    };
    const Case cases[] = {
        {"back arrow", [](Level7Rig& r) { r.tap("downbtn"); }},
        {"slot press", [](Level7Rig& r) { r.down("mcContent/mcContainer/i1"); }},
        {"Home", [](Level7Rig& r) { r.clip->removeFromParent(); }},
        {"the level ends", [](Level7Rig& r) { r.g().removel(); }},
    };
    for (const Case& c : cases) {
        Level7Rig rig;
        rig.startAt("zoom13", {}, {31});
        for (const char* p : {"s1", "s2", "s3"}) rig.tap(std::string("z13puz/") + p);
        ASSERT_EQ(linesOn(rig.g()), 2u) << c.name;
        c.leave(rig);
        EXPECT_EQ(linesOn(rig.g()), 0u) << c.name;
        // the level's own wipes forget the chain end too; the kit's, as the level leaves, wipe the layer
        const std::string name = c.name;
        if (name == "back arrow" || name == "slot press") {
            EXPECT_TRUE(rig.g().puzzles.drawing13.stroke.end().empty()) << c.name;
        }
        if (name == "Home") {
            EXPECT_EQ(rig.g().puzzles.drawing13.layer->parent(), nullptr) << "off the stage";
        }
    }
}

TEST(Level7Drawing, ASlotPressMidTourKeepsTheRecordSoTheTourStillSolves) {
    Level7Rig rig;
    rig.startAt("zoom13", {}, {31});
    for (const char* p : {"s1", "s2", "s3"}) rig.tap(std::string("z13puz/") + p);
    rig.down("mcContent/mcContainer/i1");
    rig.run(100);
    rig.up(rig.centre("mcContent/mcContainer/i1"));  // let go over the bar: the key goes back
    rig.run(100);
    for (const char* p : {"s4", "s5", "s1"}) rig.tap(std::string("z13puz/") + p);
    EXPECT_TRUE(rig.g().flag("puzzlesolved45"));
    EXPECT_EQ(linesOn(rig.g()), 0u) << "the solve wipes the drawing";
}

}  // namespace
}  // namespace wm::levels::level07::test
