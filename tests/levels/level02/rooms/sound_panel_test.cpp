// Level 2's sound panel soundMc2 and its music.
#include <gtest/gtest.h>

#include <algorithm>

#include "bank_rig.h"

namespace wm::test {
namespace {

// Starts a new game and checks that banksoundBg was played as an endless loop. It then makes the
// hidden panel visible by hand, closes it with its own button, and checks that the music is the
// only sound still playing.
TEST(Level02Sound, TheBankMusicLoopsFromGameStartAndClosingThePanelKeepsIt) {
    BankRig r;
    r.newGame();
    const auto& played = r.audio->played();
    auto music = std::find_if(played.begin(), played.end(), [](const auto& p) { return p.name == "banksoundBg"; });
    ASSERT_NE(music, played.end());
    EXPECT_TRUE(music->forever);
    rt::ClipPtr panel = r.at("_soundmc");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible()) << "shown only by the menu's sound button";
    panel->setVisible(true);
    r.tap("_soundmc/_closeBtn");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(r.sound.playingNames(), std::vector<std::string>{"banksoundBg"});
}

}  // namespace
}  // namespace wm::test
