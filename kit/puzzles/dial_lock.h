// The register sets of the dial lock and the four-clue lock. Each arming makes a new set; the dials
// and confirm button armed with it keep checking that set, so a view showing several locks checks
// each against its own answer. The level class keeps the last one armed as the current one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::kit {

struct DialLock {
    rt::WeakClip Mc;                 // the lock clip
    int num = 0;                     // dial count
    std::string vstr;                // solved flag
    std::vector<int> ansarr;         // [k] is dial k's answer frame; [0] unused
    std::string cluestr;             // clue flag, or empty (the four-clue lock: clues[0])
    std::array<std::string, 4> clues;  // the four-clue lock's clue flags
    bool fourClue = false;
    std::string curLabel;            // played on opening
    std::string Curname;             // dial name stem
    std::string Soundname;           // opening sound, or empty
    std::string clkSound;            // dial click sound given at arming (families C and D)
    rt::WeakClip Llockname;          // confirm button, or none
    std::vector<rt::WeakClip> dials; // [k - 1] is dial k
    bool opened = false;
};

struct ClickOpen {
    rt::WeakClip Clk_McL;   // takes the click
    rt::WeakClip Clk_Mc;    // plays
    std::string Clk_vstr;
    std::string Clk_curLabel;
    std::string Soundstr;
};

}  // namespace wm::kit
