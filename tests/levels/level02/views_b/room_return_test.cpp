// The hand-print reader of zoom41 and the key slot of zoom42 lead back to their rooms; the key
// slot's move back waits 500 ms and is dropped once the player has gone elsewhere.
#include <gtest/gtest.h>

#include "tests/levels/level02/views_b/views_rig.h"

namespace wm::levels::level02::test {
namespace {

TEST(RoomReturn, TheHandPrintFitsOnlyAfterTheReaderCodeAndThenLeadsToMain3) {
    ViewsRig rig;
    rig.startAt("zoom41", {}, {42});
    rig.drop(1, "puzz41");
    EXPECT_TRUE(rig.shownInBar(42));
    EXPECT_FALSE(rig.g().flag("handprint_hit"));

    rig.g().setFlag("puzzlesolved33");
    rig.drop(1, "puzz41");
    EXPECT_TRUE(rig.g().flag("handprint_hit"));
    EXPECT_FALSE(rig.inBar(42));
    EXPECT_TRUE(rig.g().inputLocked());
    rig.run(5000);
    EXPECT_EQ(rig.label(), "main3");
    EXPECT_FALSE(rig.g().inputLocked());
}

TEST(RoomReturn, TheKeyLeavesForTheCashRoomDoorAtOnce) {
    ViewsRig rig;
    rig.startAt("zoom42", {}, {28});
    rig.drop(1, "puzz42");
    EXPECT_TRUE(rig.g().flag("blackkey_hit"));
    EXPECT_FALSE(rig.inBar(28));
    EXPECT_EQ(rig.label(), "main2");
}

TEST(RoomReturn, ALaterEntryGoesBackToMain2After500MsUnlessThePlayerWentElsewhere) {
    ViewsRig rig;
    rig.startAt("main2", {"blackkey_hit", "puzzlesolved34", "puzzlesolved75"}, {30});
    rig.go("zoom42");
    EXPECT_EQ(rig.frameOf("puzz42"), rig.at("puzz42")->totalFrames());
    rig.run(450);
    EXPECT_EQ(rig.label(), "zoom42");
    rig.run(100);
    EXPECT_EQ(rig.label(), "main2");

    // back arrow, then another view, before the move was due
    rig.go("zoom42");
    rig.tap("downbtn");
    rig.go("zoom30");
    rig.run(1000);
    EXPECT_EQ(rig.label(), "zoom30");

    // an item close-up opened meanwhile: the move does not take the player out of it, and the
    // item's slot shows again when it closes
    rig.go("zoom42");
    rig.tap("mcContent/mcContainer/i1");
    EXPECT_EQ(rig.label(), "iner8");
    rig.run(1000);
    EXPECT_EQ(rig.label(), "iner8");
    EXPECT_FALSE(rig.shownInBar(30));
    rig.tap("closeBtn");
    EXPECT_EQ(rig.label(), "zoom42");
    EXPECT_TRUE(rig.shownInBar(30));
}

}  // namespace
}  // namespace wm::levels::level02::test
