// A keypad: keys <keyStem>N that append their text (a digit) to the code shown in a text box, a
// clear key and an enter key. The right code opens the clip (once its gate flag is set); a wrong one
// does nothing, and the code has no length limit. By default keys 0 to 9 type their own digit and
// stay lit; a keypad may instead name its keys' texts, keep its keys dark, show only the first digits,
// wait behind a switch on its first frame, open after a delay from a frame, and take its code from
// the level at each try.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "kit/puzzles/puzzle_steps.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

// Keys 0 to 9, each typing its own digit.
inline constexpr const char* kDigitKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

struct KeypadTable {
    const char* name;        // the clip, for warnings
    const char* keyStem;     // "n": n0 .. n9
    const char* enterKey;    // "k"
    const char* clearKey;    // "c"
    const char* display;     // the text box child
    const char* code;        // nullptr: the level gives it (KeypadClip's code source)
    const char* gate;        // the code opens only once this is set; nullptr: always
    const char* solvedFlag;
    const char* pressSound;  // digit and clear keys; nullptr: none
    int usedItem;            // leaves the bar with the solve; 0: none
    const char* openLabel;   // the clip plays from here; nullptr: from openFrame
    PuzzleReward reward;
    // The text each key types by its number: keys <keyStem>firstKey to <keyStem>(size - 1).
    std::span<const char* const> keyTexts = kDigitKeys;
    int firstKey = 0;
    bool litKeys = true;           // a pressed key stays on frame 2 until the clear key
    std::size_t shownLength = 0;   // the display shows at most this many first digits; 0: all
    // A switch on the first frame: tapped, it sets switchedFlag (nullptr: none) and the clip goes to
    // keysFrame, where the keys wait. nullptr: the keys wait on the first frame.
    const char* switchKey = nullptr;
    const char* switchedFlag = nullptr;
    int keysFrame = 2;
    int openDelayMs = 0;  // the right code opens the clip this much later
    int openFrame = 0;    // with no openLabel
};

class KeypadClip {
public:
    // code, when given, is asked for the code at each try instead of the table's.
    KeypadClip(PuzzleHost& host, const KeypadTable& table, std::function<std::string()> code = nullptr)
        : host_(host), table_(table), code_(std::move(code)) {}

    // Stops the clip and binds its first frame (start), the keys' frame behind a switch (keys) and
    // its last (stop).
    void bind(const rt::ClipPtr& clip);
    void start(const rt::ClipPtr& clip);  // solved: the last frame; else the switch or the keys armed, the code empty
    void keys(const rt::ClipPtr& clip);   // the keys armed behind the switch, the input lock lifted
    void stop(const rt::ClipPtr& clip);
    void press(int key);  // key number from firstKey
    void clear();
    void enter();

    const std::string& entered() const { return entered_; }

private:
    rt::ClipPtr key(int k) const { return numbered(clip_.lock(), table_.keyStem, k); }
    int lastKey() const { return static_cast<int>(table_.keyTexts.size()) - 1; }
    void armKeys(const rt::ClipPtr& clip);
    void show();
    void open();

    PuzzleHost& host_;
    const KeypadTable& table_;
    std::function<std::string()> code_;
    rt::WeakClip clip_;
    std::string entered_;
};

}  // namespace wm::kit
