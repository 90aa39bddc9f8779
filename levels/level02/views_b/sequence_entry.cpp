#include "levels/level02/views_b/sequence_entry.h"

namespace wm::levels::level02 {

SequencePress pressSequence(std::string& entered, std::string_view button, std::string_view answer) {
    entered += button;
    if (entered.empty()) return SequencePress::Goes;
    const size_t last = entered.size() - 1;
    // past the end of the answer counts as a mismatch
    if (last >= answer.size() || entered[last] != answer[last]) {
        entered.clear();
        return SequencePress::Cleared;
    }
    return entered == answer ? SequencePress::Spelt : SequencePress::Goes;
}

}  // namespace wm::levels::level02
