// The clips of level 12's three skippable puzzles: the ring slide of "zoom12" (the kit's sliding
// tiles), the wheels and arms of "zoom22" and the twin discs of "zoom33". Each is bound on its
// close view's clip and on the copy its room view shows, and restarts from its start pictures at
// every visit. Solved or skipped, the pieces are disarmed, the solved flag (the skip key) is set,
// and 200 ms later the clip plays its solved animation, whose last frame offers the reward.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"
#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "levels/level12/puzzles/twin_discs.h"
#include "levels/level12/puzzles/wheel_arms.h"
#include "runtime/display/clip.h"

namespace wm::levels::level12 {

class WheelArmsClip {
public:
    explicit WheelArmsClip(kit::PuzzleHost& host) : host_(host) {}
    void bind(const rt::ClipPtr& clip);  // fzoom22_swap
    const WheelArms& puzzle() const { return puzzle_; }

private:
    void start(const rt::ClipPtr& clip);
    void showPictures();
    void press(int arm);
    void landed();
    void check();
    void solve();  // also the skip's finish

    kit::PuzzleHost& host_;
    rt::WeakClip clip_;
    WheelArms puzzle_;
};

class TwinDiscsClip {
public:
    explicit TwinDiscsClip(kit::PuzzleHost& host) : host_(host) {}
    void bind(const rt::ClipPtr& clip);  // twopuz
    const TwinDiscs& puzzle() const { return puzzle_; }

private:
    void start(const rt::ClipPtr& clip);
    rt::ClipPtr place(int disc, int k) const;
    void showPictures();
    void turn(int disc);
    void transfer();
    void landed();
    void check();
    void solve();
    void disarmAll();

    kit::PuzzleHost& host_;
    rt::WeakClip clip_;
    TwinDiscs puzzle_;  // tempname lasts as long as the level class object
    int serial_ = 0;    // a turn's completion from an earlier visit is ignored
};

// One binding each, shared by the close view and its room view.
struct Puzzles {
    explicit Puzzles(kit::GameMc& level);
    kit::GamePuzzleHost host;
    kit::SlidingTilesClip ring;
    WheelArmsClip wheels;
    TwinDiscsClip discs;
};

std::span<const kit::SceneNeeds> puzzleSceneNeeds();
std::span<const char* const> puzzleSounds();

}  // namespace wm::levels::level12
