// The final door: its lock in zoom58 with the confirm button, and main6's copy, which has none of
// its own and so tests its dials at every click, whatever zoom58 showed before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "garage_rig.h"

namespace wm::test {
namespace {

constexpr int kAnswer[] = {2, 3, 3, 3, 2};

void setDials(GarageRig& r, const std::string& door) {
    for (int k = 1; k <= 5; ++k) r.turnTo(door + "/n" + std::to_string(k), kAnswer[k - 1]);
}

TEST(Level06FinalDoor, OpensOnConfirmOnlyWithTheMazePaperViewed) {
    GarageRig r;
    r.newGame();
    r.go("zoom58");
    setDials(r, "puzz58");
    r.tap("lz58");
    EXPECT_FALSE(r.flag("puzzlesolved41"));
    r.set({"puzzlesolved57"});
    r.tap("lz58");
    EXPECT_TRUE(r.flag("puzzlesolved41"));
    r.run(2000);
    EXPECT_EQ(r.frameOf("puzz58"), 15);
    EXPECT_FALSE(r.locked());
    r.tap("puzz58/h1");
    r.run(2000);
    EXPECT_EQ(r.label(), "cong");
    EXPECT_EQ(std::count(r.shell->calls.begin(), r.shell->calls.end(), "promointrolistfun"), 1);
}

TEST(Level06FinalDoor, Main6sCopyArmsOnlyItsOwnDialsEvenAfterZoom58) {
    for (bool visitedZoom58 : {false, true}) {
        GarageRig r;
        r.newGame();
        r.set({"puzzlesolved57"});
        if (visitedZoom58) r.go("zoom58");
        r.go("main6");
        setDials(r, "puzz58");
        EXPECT_TRUE(r.flag("puzzlesolved41")) << visitedZoom58;
        r.run(2000);
        EXPECT_EQ(r.frameOf("puzz58"), 15) << visitedZoom58;
        EXPECT_FALSE(r.locked()) << visitedZoom58;
        EXPECT_TRUE(r.warnings.empty());
    }
}

}  // namespace
}  // namespace wm::test
