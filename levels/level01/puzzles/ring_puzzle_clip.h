// The ring puzzle's clip fmain6_puz1, on "zoom34" and in the room view "main6": tiles m1 to m34,
// ring buttons n1 and n2, confirm button lock1, skip_btn, and the reward child oc on its last frame.
#pragma once

#include <array>
#include <span>

#include "levels/level01/puzzles/ring_puzzle.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

class PuzzleHost;

class RingPuzzleClip {
public:
    explicit RingPuzzleClip(PuzzleHost& host) : host_(host) {}

    // What zoom34Handler (closeView) and main6Handler do with fmain6_puz1: stop it and bind its
    // first-frame and last-frame callbacks; the close view also sets up skip_btn.
    void bind(const rt::ClipPtr& fmain6_puz1, bool closeView);

    void fmain6_puz1_startfun();
    void fmain6_puz1_stopfun();
    void getpos();
    void rotateFun(int id);
    void tweenEndFun();
    void tweenEndFun2();
    void checkfun();
    void skipclkfun1();
    void skipfinishfun1();

    const RingPuzzle& puzzle() const { return puzzle_; }

    std::span<const int> arrRotate;  // the ring being turned; empty between turns
    int SRcount1 = 0;                // finished tile tweens of the turn

private:
    struct Home {
        double dx = 0, dy = 0;
    };

    rt::ClipPtr tile(int k) const;
    void showPictures(std::span<const int> tiles);
    void open();

    PuzzleHost& host_;
    rt::WeakClip clip_;
    RingPuzzle puzzle_;
    std::array<Home, RingPuzzle::kTiles + 1> homes_{};
    int turning_ = 0;     // id of the ring being turned
    int turnSerial_ = 0;  // completions of an earlier turn or visit are ignored
};

}  // namespace wm::levels::level01
