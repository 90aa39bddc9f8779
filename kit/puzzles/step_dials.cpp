/*
 * Steps a dial's frame with wrap-around and compares a panel with its answer: of 5 frames, 3 goes
 * to 4 and 4 back to 1.
 */
#include "kit/puzzles/step_dials.h"

namespace wm::kit {

int nextDialFrame(int frame, int frames) { return frame + 1 >= frames ? 1 : frame + 1; }

bool dialsShowAnswer(const StepDialTable& table, std::span<const int> frames) {
    if (frames.size() != table.answer.size()) return false;
    for (size_t k = 1; k < frames.size(); ++k)
        if (frames[k] != table.answer[k]) return false;
    return true;
}

}  // namespace wm::kit
