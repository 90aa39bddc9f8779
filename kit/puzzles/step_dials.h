// The step-dial panel as logic: buttons, each stepping its own set of dials one frame on. A dial
// rests on its frames 1 to its last but one, so the step after the last of those comes back to 1;
// the panel is solved when every dial shows its answer frame.
#pragma once

#include <span>
#include <vector>

#include "kit/puzzles/sliding_tiles.h"

namespace wm::kit {

struct StepButton {
    const char* name;
    PlaceList dials;  // dial numbers; 0 ends the list
};

struct StepDialTable {
    std::span<const StepButton> buttons;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
};

// One step of a dial of `frames` frames.
int nextDialFrame(int frame, int frames);

// Every dial shows its answer: frames[k] is dial k's frame ([0] unused).
bool dialsShowAnswer(const StepDialTable& table, std::span<const int> frames);

}  // namespace wm::kit
