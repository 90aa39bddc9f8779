// The evidence benches of zoom56 and zoom60 take their items one stage at a time, the magnifier
// serves both in either order, and every entry stops at the first stage still waiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/level02/views_c/views_rig.h"

namespace wm::levels::level02::test {
namespace {

// Picture numbers, not bar slots: the tests name an item by its picture wherever the bar has
// packed it.
constexpr int kPowder = 38, kGlass = 39, kBrush = 40, kMagnifier = 41, kHandPrint = 42, kTape = 43, kFinger = 44;

std::string stageOf(const ViewsRig& rig, const char* clip) { return rig.at(clip)->currentLabel(); }

// For a drop that the clip accepts: the second of virtual time lets the stage finish before the
// lock is read. A test that must see the state in between calls dropItem itself.
void dropAndSettle(ViewsRig& rig, int item, const char* clip) {
    rig.dropItem(item, clip);
    rig.run(1000);
    EXPECT_FALSE(rig.locked()) << "item " << item;
}

TEST(EvidenceBenches, TheMagnifierComesBackAfterItsFirstUseAndLeavesAfterItsSecondInEitherOrder) {
    for (bool bench60First : {true, false}) {
        SCOPED_TRACE(bench60First ? "zoom60 first" : "zoom56 first");
        const char* first = bench60First ? "zoom60" : "zoom56";
        const char* second = bench60First ? "zoom56" : "zoom60";
        ViewsRig rig;
        // The magnifier takes slot 1 and item 1 slot 2, so the last check below shows that a
        // neighbour outlives the magnifier's removal.
        rig.startAt(first, {}, {kMagnifier, 1});
        rig.dropItem(kMagnifier, bench60First ? "puzz60" : "puzz56");
        EXPECT_TRUE(rig.inBar(kMagnifier));
        // Checked before time runs: the item is still held but not shown, and after the second
        // below it is shown again.
        EXPECT_FALSE(rig.shows(kMagnifier)) << "hidden while in use";
        rig.run(1000);
        EXPECT_EQ(stageOf(rig, bench60First ? "puzz60" : "puzz56"), "a2");
        EXPECT_TRUE(rig.shows(kMagnifier));

        rig.go(second);
        dropAndSettle(rig, kMagnifier, bench60First ? "puzz56" : "puzz60");
        EXPECT_EQ(stageOf(rig, bench60First ? "puzz56" : "puzz60"), "a2");
        EXPECT_FALSE(rig.inBar(kMagnifier));
        EXPECT_TRUE(rig.shows(1)) << "the bar is packed around it";
    }
}

TEST(EvidenceBenches, Zoom56TakesItsItemsInTurnAndOffersTheHandPrint) {
    ViewsRig rig;
    rig.startAt("zoom56", {}, {kPowder, kGlass, kBrush, kMagnifier});
    rig.dropItem(kPowder, "puzz56");  // too early: it waits for the magnifier
    EXPECT_FALSE(rig.g().flag("powder_hit"));
    EXPECT_TRUE(rig.shows(kPowder));

    // The order differs from the bar's: the magnifier takes the bench from a1 to a2, and the
    // glass, second in the bar, comes last.
    const std::vector<std::pair<int, const char*>> steps = {
        {kMagnifier, "a2"}, {kPowder, "a3"}, {kBrush, "a4"}, {kGlass, "a5"}};
    for (auto [item, stage] : steps) {
        dropAndSettle(rig, item, "puzz56");
        EXPECT_EQ(stageOf(rig, "puzz56"), stage);
    }
    // The magnifier is left out: this was its first use, so it stays for the other bench.
    for (int item : {kPowder, kBrush, kGlass}) EXPECT_FALSE(rig.inBar(item));
    rig.tap("puzz56/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.shows(kHandPrint));
}

TEST(EvidenceBenches, Zoom60GivesTheFingerPrintByItsOwnClickThenOpensByAClick) {
    ViewsRig rig;
    // The flag stands for the magnifier's use at zoom56, so the drop here is its second. This
    // bench keeps its own flag, magnifier_hit1.
    rig.startAt("zoom60", {"magnifier_hit"}, {kMagnifier, kTape});
    dropAndSettle(rig, kMagnifier, "puzz60");
    dropAndSettle(rig, kTape, "puzz60");
    ASSERT_EQ(stageOf(rig, "puzz60"), "a3");

    rig.tap("puzz60/mc");
    EXPECT_EQ(rig.played("bankitemcollect"), 1);
    rig.run(2000);
    EXPECT_TRUE(rig.shows(kFinger));
    EXPECT_TRUE(rig.g().flag("thumbprint"));
    EXPECT_EQ(stageOf(rig, "puzz60"), "a4");
    EXPECT_FALSE(rig.locked());

    // A different child from the pick-up: mc gave the print and led from a3 to a4, and hit leads
    // on to a5.
    rig.tap("puzz60/hit");
    EXPECT_TRUE(rig.g().flag("puzzlesolved44"));
    EXPECT_EQ(rig.played("bankclick"), 1);
    rig.run(500);
    EXPECT_EQ(stageOf(rig, "puzz60"), "a5");
    EXPECT_FALSE(rig.locked());
}

}  // namespace
}  // namespace wm::levels::level02::test
