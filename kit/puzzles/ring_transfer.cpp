/*
 * Applies transfer buttons to the pictures held by a RingTurn and tests the goal places against a
 * range.
 */
#include "kit/puzzles/ring_transfer.h"

namespace wm::kit {

const TransferButton* RingTransfer::button(int button) const {
    if (button < 1 || button > static_cast<int>(table_.transfers.size())) return nullptr;
    return &table_.transfers[button - 1];
}

bool RingTransfer::transfer(int number) {
    const TransferButton* b = button(number);
    if (!b) return false;
    for (const TransferRow& row : b->rows) {
        // Both pictures are compared before either changes, and only the first matching row is
        // applied.
        if (picture(b->from) != row.from || picture(b->to) != row.to) continue;
        return rings_.show(b->from, row.fromBecomes) && rings_.show(b->to, row.toBecomes);
    }
    return false;
}

bool RingTransfer::solved() const {
    // Without this test an empty goal list would fall through the loop and count as solved.
    if (table_.goalPlaces.empty()) return false;
    for (int p : table_.goalPlaces)
        if (picture(p) < table_.goalFrom || picture(p) > table_.goalTo) return false;
    return true;
}

}  // namespace wm::kit
