// Every scene of level 7 entered on the package made from its needs: each binds what it fetches
// without a warning, and a close view's back arrow leads to its room.
#include <gtest/gtest.h>

#include "levels/level07/scenes/scene_table.h"
#include "tests/levels/level07/scenes/level07_rig.h"

namespace wm::levels::level07::test {
namespace {

TEST(Level7Scenes, EveryGroupsScenesBindWhatTheyFetchWithoutAWarning) {
    // Every group gets its own rig, so flags and state left by one group's scenes cannot hide a
    // missing clip in the next.
    for (auto group : {roomScenes, viewScenes, puzzleScenes, endScenes}) {
        Level7Rig rig;
        rig.startAt("main1");
        for (const SceneEntry& e : group()) {
            rig.go(e.label);
            rig.run(300);
            EXPECT_TRUE(rig.warnings.empty()) << e.label << ": " << (rig.warnings.empty() ? "" : rig.warnings[0]);
            // Emptied after the check, so a warning is reported against the scene that caused it
            // and not again for those after it.
            rig.warnings.clear();
            const std::string label = e.label;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test; the check on backFrame works the same way.
            if (label.rfind("zoom", 0) == 0) {
                EXPECT_EQ(rig.g().backFrame.rfind("main", 0), 0u) << label << " leads back to a room";
            }
            // Returns to main1 so that each scene is entered from the same room, not from its
            // neighbour in the table.
            rig.go("main1");
            rig.run(100);
        }
    }
}

TEST(Level7Scenes, ANewGameShowsMain1WithItsCopiesAtTheirFirstFramesAndTheBook) {
    Level7Rig rig;
    rig.startAt("main1");
    for (const char* c : {"z2puz", "z3puz", "z4puz", "z5puz", "z7puz", "z9puz", "z10puz"})
        EXPECT_EQ(rig.frameOf(c), 1) << c;
    EXPECT_TRUE(rig.at("obj2")->visible());
}

TEST(Level7Scenes, TheDoorOfMain3SoundsOnceAfterItsKeyAndThenStandsOpen) {
    Level7Rig rig;
    rig.startAt("main2", {"i15_hit"});
    // Counted after the save has loaded, so only sounds from here on matter. The last check
    // expects the same doors + 1, which shows that the second entry added none.
    const int doors = rig.played("epi1door");
    rig.go("main3");
    rig.tick();
    EXPECT_EQ(rig.played("epi1door"), doors + 1);
    EXPECT_TRUE(rig.g().flag("puzzlesolved23"));
    EXPECT_EQ(rig.frameOf("z33puz"), rig.at("z33puz")->totalFrames());
    rig.go("main2");
    rig.tick();
    rig.go("main3");
    rig.tick();
    EXPECT_EQ(rig.played("epi1door"), doors + 1) << "later entries are silent";
}

}  // namespace
}  // namespace wm::levels::level07::test
