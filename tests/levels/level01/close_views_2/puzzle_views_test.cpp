// The puzzles' close views on the real level class: back targets, skip buttons armed from their
// clues, and the shell running the skip; a solved puzzle comes back solved.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_2/views_rig.h"

namespace wm::test {
namespace {

struct SkipCase {
    const char* view;
    const char* clip;
    const char* clue;
    const char* key;
    int reward;
};

TEST(PuzzleViews, SkipButtonsWaitForTheClueThenSolveThroughTheShell) {
    const SkipCase cases[] = {
        {"zoom34", "fmain6_puz1", "kappal_saw1", "rotate_puzdone", 28},
        {"zoom46", "fmain9_puz1", "dust_clean", "swape_done", 34},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.view);
        ViewsRig rig;
        rig.enter(c.view);
        const std::string skip = std::string(c.clip) + "/skip_btn";
        EXPECT_FALSE(rig.at(skip)->visible());

        rig.g().setFlag(c.clue);
        rig.enter(rig.g().backFrame);
        rig.enter(c.view);
        ASSERT_TRUE(rig.at(skip)->visible());
        rig.tap(skip);
        EXPECT_EQ(rig.shell->calls.back(), std::string("skipcallfunction ") + c.key);
        EXPECT_TRUE(rig.game->flag(c.key));
        rig.run(3000);
        for (const char* door : {"/mc1", "/mc2"}) {  // the tiles' two doors wait for a click each
            if (!rig.at(c.clip + std::string(door))) continue;
            rig.tap(c.clip + std::string(door));
            rig.run(1000);
        }
        EXPECT_EQ(rig.game->pickups[0].Object_curfrm, c.reward);
        EXPECT_FALSE(rig.locked());
    }
}

TEST(PuzzleViews, ASolvedColourSequenceShowsItsRewardAtOnce) {
    ViewsRig rig(savedGame("zoom35", {}, {"order_clikd1"}));
    EXPECT_EQ(rig.g().backFrame, "main6");
    rt::ClipPtr clip = rig.at("fmain6_color1");
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_EQ(rig.armedPickup(), rig.at("fmain6_color1/oc"));
    EXPECT_EQ(rig.game->pickups[0].Object_curfrm, 29);
}

}  // namespace
}  // namespace wm::test
