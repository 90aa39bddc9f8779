// Entering a close view: where its back arrow leads, the clue it records, the item it offers.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_1/views_rig.h"

namespace wm::levels::level01::test {
namespace {

// One close view and what entering it must leave behind. The test compares back twice, with the
// backFrame set on entry and with the label reached by tapping the arrow, so it has to be a room's
// exact label.
struct Entry {
    const char* view;
    const char* back;
    const char* clue;  // recorded on entering, or null
};

// A null clue means only that the row checks no flag. "zoom22" can record Clue5_Saw, but not here,
// where num21_Corrected is unset. One rig walks all rows and its flags add up, so a clue named in
// two rows would prove nothing the second time.
constexpr Entry kEntries[] = {
    {"zoom1", "main1", nullptr},   {"zoom2", "main1", "mClue1_Saw"}, {"zoom3", "main1", "mClue2_Saw"},
    {"zoom4", "main1", nullptr},   {"zoom5", "main1", nullptr},      {"zoom6", "main1", "dClue1_Saw"},
    {"zoom7", "main1", "dClue2_Saw"}, {"zoom8", "main1", nullptr},   {"zoom9", "main2", nullptr},
    {"zoom10", "main2", nullptr},  {"zoom11", "main2", nullptr},     {"zoom12", "main2", nullptr},
    {"zoom13", "main2", nullptr},  {"zoom14", "main2", nullptr},     {"zoom15", "main2", nullptr},
    {"zoom16", "main2", nullptr},  {"zoom17", "main2", "mClue3_Saw"}, {"zoom18", "main2", "mClue4_Saw"},
    {"zoom19", "main2", nullptr},  {"zoom20", "main2", nullptr},     {"zoom21", "main2", nullptr},
    {"zoom22", "main2", nullptr},  {"zoom23", "main2", "dClue3_Saw"}, {"zoom24", "main2", "dClue4_Saw"},
    {"zoom25", "main2", nullptr},  {"zoom26", "main5", nullptr},     {"zoom27", "main5", nullptr},
    {"zoom28", "main5", "Clue4_Saw"}, {"zoom29", "main5", nullptr},  {"zoom30", "main5", nullptr},
    {"zoom31", "main4", nullptr},  {"zoom32", "main6", nullptr},     {"zoom33", "main6", nullptr},
};

TEST(CloseViews1, EveryViewSetsItsBackArrowAndRecordsItsClueOnEntry) {
    ViewsRig rig;
    rig.startAt("main1");
    rig.warnings.clear();  // the kit's own, about the screens around the views
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.view);
        rig.go(e.view);
        // Stops at the first view that fails to open, since the checks below would read the wrong
        // screen.
        ASSERT_EQ(rig.label(), e.view);
        EXPECT_EQ(rig.g().currentlabel, e.view);
        EXPECT_EQ(rig.g().backFrame, e.back);
        if (e.clue) { EXPECT_TRUE(rig.g().flag(e.clue)); }
        rig.tap("downbtn");
        EXPECT_EQ(rig.label(), e.back);
    }
    // The streamed front() runs only when the expectation fails, so it is never called on an empty
    // list.
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

TEST(CloseViews1, APickupViewOffersItsItemUntilTaken) {
    ViewsRig rig;
    rig.startAt("zoom12");
    rig.tap("fmain2_umbrella/oc");
    EXPECT_FALSE(rig.at("fmain2_umbrella/oc")->visible());
    EXPECT_TRUE(rig.g().inputLocked());  // the fly-in
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(5));
    EXPECT_TRUE(rig.g().flag("umbrella_taken1"));
    EXPECT_FALSE(rig.g().inputLocked());
    // Entering again shows that the item stays hidden beyond the visit in which it was tapped.
    rig.go("main2");
    rig.go("zoom12");
    EXPECT_FALSE(rig.at("fmain2_umbrella/oc")->visible());
}

}  // namespace
}  // namespace wm::levels::level01::test
