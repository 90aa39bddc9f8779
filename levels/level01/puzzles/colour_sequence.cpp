#include "levels/level01/puzzles/colour_sequence.h"

#include "levels/level01/tables/puzzle_tables.h"

namespace wm::levels::level01 {

ColourSequence::Press ColourSequence::press(std::string_view button) {
    const std::string_view answer = strs;
    st_ += button;
    const size_t at = st_.size() - 1;
    // a fourteenth press has nothing to match; a name other than S1..S5 never matches
    if (button.size() != 2 || button[0] != 'S' || at >= answer.size() || st_[at] != answer[at]) {
        st_.clear();
        return Press::Wrong;
    }
    return Press::Right;
}

bool ColourSequence::complete() const { return st_ == strs; }

}  // namespace wm::levels::level01
