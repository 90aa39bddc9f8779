// The item close-ups, iner1 to iner13 (close_ups.cpp): they set neither the resume point nor the
// back arrow; the close button returns to where the close-up was opened.
#pragma once

namespace wm::levels::level11 {

// The stethoscope dials of iner5: four dials of twelve positions, each with its target.
struct StethoscopeDials {
    static constexpr int kPositions = 12;
    static constexpr int kTargets[4] = {2, 4, 6, 8};
    static int next(int frame) { return frame >= kPositions ? 1 : frame + 1; }
    static bool onTarget(int dial, int frame) { return dial >= 1 && dial <= 4 && kTargets[dial - 1] == frame; }
};

}  // namespace wm::levels::level11
