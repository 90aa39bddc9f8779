// The level's own pause screen pauseMc: frame 1 not shown, 2 paused (the animation boy and the
// resume button MC), 3 resuming (the animation boy2). While it is not on frame 1 the shell's
// pause popup leaves the level paused.
#pragma once

#include <functional>

namespace wm::kit {

class PlayHost;

class PauseScreen {
public:
    // closeMenu slides the in-game menu shut, which the pause button does first.
    PauseScreen(PlayHost& host, std::function<void()> closeMenu)
        : host_(host), closeMenu_(std::move(closeMenu)) {}

    void pauseGame();
    void pauseMc_boycallfun2();
    void resetpause();
    void pauseMc_boycallfun3();
    void soundreset();  // play counts again and the music comes back

private:
    PlayHost& host_;
    std::function<void()> closeMenu_;
};

}  // namespace wm::kit
