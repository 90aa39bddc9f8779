// The step-dial panel's clip binding: buttons that step their dials <dialStem>1.. on a press (the
// pointer going down), a skip button, and a reward on the last frame. Once every dial shows the
// answer (or the skip is taken) the buttons and the skip go quiet and the panel opens a moment
// later under the input lock.
#pragma once

#include "kit/puzzles/puzzle_steps.h"
#include "kit/puzzles/step_dials.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

struct StepDialPanelTable {
    const char* name;        // the clip, for warnings
    StepDialTable dials;
    const char* dialStem;    // "n"
    const char* solvedFlag;  // also the skip key
    PuzzleSkip skip;
    int openDelayMs;
    PuzzleReward reward;
};

class StepDialClip {
public:
    StepDialClip(PuzzleHost& host, const StepDialPanelTable& table) : host_(host), table_(table) {}

    // Stops the clip and binds its first frame (start) and its last (stop).
    void bind(const rt::ClipPtr& clip);

    void start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);
    void press(const StepButton& button);
    void skip();
    bool solved() const;  // the dials on the clip show the answer

private:
    rt::ClipPtr dial(int k) const { return numbered(clip_.lock(), table_.dialStem, k); }
    void open();

    PuzzleHost& host_;
    const StepDialPanelTable& table_;
    rt::WeakClip clip_;
};

}  // namespace wm::kit
