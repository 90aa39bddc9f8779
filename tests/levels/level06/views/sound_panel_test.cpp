// Level 6's sound panel soundMc6: its music from game start, and the fade overlay played each
// time the panel is closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "garage_rig.h"

namespace wm::test {
namespace {

TEST(Level06Sound, TheGarageMusicLoopsAndClosingThePanelPlaysTheFade) {
    GarageRig r;
    r.newGame();
    const auto& played = r.audio->played();
    auto music = std::find_if(played.begin(), played.end(), [](const auto& p) { return p.name == "kesfosoundBg"; });
    ASSERT_NE(music, played.end());
    EXPECT_TRUE(music->forever);
    rt::ClipPtr panel = r.at("_soundmc");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(r.frameOf("_fade"), 1);
    for (int time = 0; time < 2; ++time) {
        panel->setVisible(true);
        r.tap("_soundmc/_closeBtn");
        EXPECT_FALSE(panel->visible());
        EXPECT_EQ(r.frameOf("_fade"), 2) << "plays from frame 2, every close";
        r.run(3000);
        EXPECT_EQ(r.frameOf("_fade"), r.at("_fade")->totalFrames()) << "and stops at its last frame";
    }
}

}  // namespace
}  // namespace wm::test
