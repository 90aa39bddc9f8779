// A keypad: digit keys <keyStem>0 to <keyStem>9 that light when pressed and append their digit to
// the code shown in a text box, a clear key and an enter key. The right code opens the clip (once
// its gate flag is set); a wrong one does nothing, and the code has no length limit.
#pragma once

#include <string>

#include "kit/puzzles/puzzle_steps.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

struct KeypadTable {
    const char* name;        // the clip, for warnings
    const char* keyStem;     // "n": n0 .. n9
    const char* enterKey;    // "k"
    const char* clearKey;    // "c"
    const char* display;     // the text box child
    const char* code;
    const char* gate;        // the code opens only once this is set; nullptr: always
    const char* solvedFlag;
    const char* pressSound;  // digit and clear keys; nullptr: none
    int usedItem;            // leaves the bar with the solve; 0: none
    const char* openLabel;   // the clip plays from here
    PuzzleReward reward;
};

class KeypadClip {
public:
    KeypadClip(PuzzleHost& host, const KeypadTable& table) : host_(host), table_(table) {}

    // Stops the clip and binds its first frame (start) and its last (stop).
    void bind(const rt::ClipPtr& clip);
    void start(const rt::ClipPtr& clip);  // solved: the last frame; else the keys armed, the code empty
    void stop(const rt::ClipPtr& clip);
    void digit(int d);
    void clear();
    void enter();

    const std::string& entered() const { return entered_; }

private:
    rt::ClipPtr key(int d) const { return numbered(clip_.lock(), table_.keyStem, d); }
    void show();

    PuzzleHost& host_;
    const KeypadTable& table_;
    rt::WeakClip clip_;
    std::string entered_;
};

}  // namespace wm::kit
