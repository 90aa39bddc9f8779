#include "kit/puzzles/sequence_entry.h"

namespace wm::kit {

SequencePress SequenceEntry::press(std::string_view button) {
    entered_ += button;
    const bool sized = longNames_ ? button.size() > stem_.size() : button.size() == stem_.size() + 1;
    const bool named = sized && button.substr(0, stem_.size()) == stem_;
    const size_t last = entered_.size() - 1;
    // past the end of the answer counts as a mismatch
    if (!named || last >= answer_.size() || entered_[last] != answer_[last]) {
        entered_.clear();
        return SequencePress::Cleared;
    }
    return spelt() ? SequencePress::Spelt : SequencePress::Goes;
}

}  // namespace wm::kit
