// The colour sequence's clip fmain6_color1, on "zoom35" and in the room view "main6": buttons S1
// to S5, the progress clip chesld, confirm button lock1 and the reward child oc on its last frame.
#pragma once

#include "levels/level01/puzzles/colour_sequence.h"
#include "levels/level01/puzzles/puzzle_host.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

class ColourSequenceClip {
public:
    static constexpr int kButtons = 5;

    explicit ColourSequenceClip(PuzzleHost& host) : host_(host) {}

    // What zoom35Handler and main6Handler do with fmain6_color1: stop it and bind its first-frame
    // and last-frame callbacks.
    void bind(const rt::ClipPtr& fmain6_color1);

    void fmain6_color1_startfun();
    void fmain6_color1_stopfun();
    void ccfun(int button);  // 1 to 5
    void fmain6_color1_lock1_fun();

    const ColourSequence& sequence() const { return sequence_; }

private:
    rt::ClipPtr button(int k) const;

    PuzzleHost& host_;
    rt::WeakClip clip_;
    ColourSequence sequence_;
};

}  // namespace wm::levels::level01
