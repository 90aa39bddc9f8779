// The frame around a level's own puzzle: its skip, its solve and its solved state, on a clip that
// stands in a view and again in a room.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/own_puzzle.h"
#include "tests/support/package_build.h"
#include "tests/support/puzzle_rig/puzzle_rig.h"

namespace wm::kit {
namespace {

using test::PackageBuilder;

// "own": frame 1 the puzzle with its piece and skip button, frames 2 to 4 its solved animation,
// the reward on the last; in "view" (2) and as a copy in "room" (3).
rt::PackagePtr package() {
    PackageBuilder b;
    b.box("Box", 20, 20);
    rt::SymbolDesc& own = b.symbol("Own", 4);
    PackageBuilder::place(own, "Box", "piece", 1, 1, 0, 0);
    PackageBuilder::place(own, "Box", "skip", 1, 1, 30, 0);
    PackageBuilder::place(own, "Box", "gift", 4, 4, 60, 0);
    rt::SymbolDesc& lvl = b.symbol("Level", 3);
    lvl.labels = {{"blank", 1}, {"view", 2}, {"room", 3}};
    PackageBuilder::place(lvl, "Own", "own", 2, 2, 0, 0);
    PackageBuilder::place(lvl, "Own", "own", 3, 3, 0, 100);
    b.pkg->root = "Level";
    return b.done();
}

constexpr OwnPuzzle kOwn{.clip = "own", .solvedFlag = "own_solved",
                         .skip = {.child = "skip", .clueFlag = "clue", .key = "skipOwn"},
                         .reward = {.child = "gift", .picture = 5, .takenFlag = "gift_taken"}, .openDelayMs = 100};

struct Own {
    explicit Own(test::PuzzleRig& r) : rig(r) {}
    test::PuzzleRig& rig;
    rt::WeakClip current;
    int starts = 0;
    void bind(const rt::ClipPtr& clip) {
        bindOwnPuzzle(rig, clip, kOwn, current, [this](const rt::ClipPtr& c) {
            if (!startOwnPuzzle(rig, c, kOwn, [this] { openOwnPuzzle(rig, current, kOwn); })) return;
            ++starts;
        });
    }
};

TEST(OwnPuzzle, ItWaitsWithItsSkipUntilSolvedThenPlaysOnAndOffersItsRewardAndStaysSolved) {
    test::PuzzleRig rig{package(), "Level"};
    Own own{rig};
    rig.handlers["view"] = rig.handlers["room"] = [&] { own.bind(rig.at("own")); };
    rig.go("view");
    EXPECT_EQ(own.starts, 1);
    EXPECT_EQ(own.current.lock(), rig.at("own"));
    EXPECT_FALSE(rig.at("own/skip")->visible()) << "no skip before its clue";

    rig.flags["clue"] = true;
    rig.go("room");
    rig.go("view");
    ASSERT_TRUE(rig.at("own/skip")->visible());
    rig.tap("own/skip");
    EXPECT_EQ(rig.skips, std::vector<std::string>{"own_solved"}) << "recorded under the solved flag";
    EXPECT_TRUE(rig.flag("own_solved"));
    EXPECT_EQ(rig.at("own")->currentFrame(), 1) << "the solved animation waits its delay";
    rig.run(100);
    rig.run(200);
    EXPECT_EQ(rig.at("own")->currentFrame(), 4);
    EXPECT_FALSE(rig.locked());
    ASSERT_EQ(rig.pickups.size(), 1u);
    EXPECT_EQ(rig.pickups[0].picture, 5);
    EXPECT_EQ(rig.pickups[0].flag, "gift_taken");

    const int starts = own.starts;
    rig.go("room");
    EXPECT_EQ(rig.at("own")->currentFrame(), 4) << "the room's copy shows it solved";
    EXPECT_EQ(own.starts, starts) << "and arms no pieces";
    EXPECT_EQ(own.current.lock(), rig.at("own"));
    EXPECT_TRUE(rig.warnings.empty());
}

// Left within the delay, the clip gone is not played; the next visit finds it solved.
TEST(OwnPuzzle, ASolveLeftWithinItsDelayIsSolvedOnTheNextVisitAndAMissingClipIsWarnedAbout) {
    test::PuzzleRig rig{package(), "Level"};
    Own own{rig};
    rig.handlers["view"] = [&] { own.bind(rig.at("own")); };
    rig.go("view");
    openOwnPuzzle(rig, own.current, kOwn);
    rig.go("blank");
    rig.run(200);
    rig.go("view");
    EXPECT_EQ(rig.at("own")->currentFrame(), 4);
    EXPECT_EQ(own.starts, 1);
    EXPECT_TRUE(rig.warnings.empty());

    own.bind(nullptr);
    EXPECT_EQ(rig.warnings, std::vector<std::string>{"no clip own to bind"});
}

}  // namespace
}  // namespace wm::kit
