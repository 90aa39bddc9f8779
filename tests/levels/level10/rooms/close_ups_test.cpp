// The item close-ups, opened from the bar, on the rooms' package (which holds them).
#include <gtest/gtest.h>

#include "tests/levels/level10/rig/house_rig.h"

namespace wm::test {
namespace {

void openCloseUp(HouseRig& r, int picture, const char* label) {
    // Slots are numbered by their place in the bar, so the item's slot is looked up at each
    // opening.
    r.tap("mcContent/mcContainer/i" + std::to_string(r.shownSlotWith(picture)));
    ASSERT_EQ(r.label(), label);
}

TEST(Level10CloseUps, TheWoodBoxStaysUntilItsCoinIsTaken) {
    HouseRig r;
    // puzzlesolved70 is the room's text box already closed, so it isn't showing over main1.
    r.continueAt("main1", {"puzzlesolved70"}, {5});
    openCloseUp(r, 5, "iner1");
    r.tap("inpuz1");
    r.run(1000);
    r.tap("closeBtn");
    EXPECT_EQ(r.label(), "main1");
    EXPECT_TRUE(r.shows(5)) << "the coin is still inside";
    openCloseUp(r, 5, "iner1");
    // On the second look the box already stands at its last frame, without being tapped again.
    EXPECT_EQ(r.frameOf("inpuz1"), r.at("inpuz1")->totalFrames());
    r.take("inpuz1/mc");
    EXPECT_TRUE(r.inBar(36));
    r.tap("closeBtn");
    EXPECT_FALSE(r.inBar(5));
}

TEST(Level10CloseUps, TheCutterCutsTheWireAndStaysInTheBar) {
    HouseRig r;
    r.continueAt("main2", {}, {15, 14});
    openCloseUp(r, 15, "iner10");
    r.drag(14, "inpuz10");
    // The flag is set by the drop itself, before any time runs; the second that follows lets the
    // clip reach the state where the wire can be taken.
    EXPECT_TRUE(r.game->flag("cutter_hit1"));
    r.run(1000);
    EXPECT_TRUE(r.shows(14));
    r.take("inpuz10/mc");
    EXPECT_TRUE(r.inBar(39));
    r.tap("closeBtn");
    EXPECT_FALSE(r.inBar(15));
    EXPECT_TRUE(r.shows(14));
}

TEST(Level10CloseUps, TheBatteryFitsTheRemoteOnlyOnceItIsOpen) {
    HouseRig r;
    r.continueAt("main2", {}, {6, 7});
    openCloseUp(r, 6, "iner2");
    // Dropped too early, the battery must be refused and stay in the bar, or the second drag below
    // would find no slot showing it.
    r.drag(7, "inpuz2");
    EXPECT_FALSE(r.game->flag("batteries_hit"));
    r.tap("inpuz2");
    r.run(1000);
    EXPECT_EQ(r.at("inpuz2")->currentLabel(), "a2");
    r.drag(7, "inpuz2");
    r.run(1000);
    EXPECT_EQ(r.frameOf("inpuz2"), r.at("inpuz2")->totalFrames());
    r.take("inpuz2/mc");
    EXPECT_TRUE(r.inBar(37));
}

TEST(Level10CloseUps, TheBookOpensAtTheFirstPageNotTurned) {
    HouseRig r;
    // With these two flags set the book opens at "a3", so only the taps on h2 and h3 are left
    // before puzzlesolved65 is set.
    r.continueAt("main2", {"puzzlesolved33", "puzzlesolved34"}, {8});
    openCloseUp(r, 8, "iner3");
    EXPECT_EQ(r.at("inpuz3")->currentLabel(), "a3");
    r.tap("inpuz3/h2");
    r.run(500);
    r.tap("inpuz3/h3");
    r.run(500);
    EXPECT_TRUE(r.game->flag("puzzlesolved65"));
    EXPECT_FALSE(r.locked());
}

TEST(Level10CloseUps, LookingIsTheClueAndNeverTheResumePoint) {
    HouseRig r;
    r.continueAt("main4", {}, {21});
    openCloseUp(r, 21, "iner5");
    // Opening the close-up is enough to set the flag; nothing inside it is tapped.
    EXPECT_TRUE(r.game->flag("puzzlesolved57"));
    // Saved with iner5 still on show, yet the file must name main4, the room it was opened from.
    r.game->storeData();
    EXPECT_EQ(r.readSave().get("labelname").asString(), "main4");
}

}  // namespace
}  // namespace wm::test
