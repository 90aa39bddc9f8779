// Rings that turn as in the ring turn, and transfer buttons that each join one place of two rings:
// a press tries the button's rows in order, and the first row whose two pictures both stand on
// the two places gives each place its new picture. Solved once every goal place shows a picture
// of the goal range (the filled pictures, in whatever order the turns left them).
#pragma once

#include <span>

#include "kit/puzzles/ring_turn.h"

namespace wm::kit {

struct TransferRow {
    int from, to;                // the pictures the two places must show
    int fromBecomes, toBecomes;  // and show after the transfer
};

struct TransferButton {
    int from, to;  // the two places the button joins
    std::span<const TransferRow> rows;
};

struct RingTransferTable {
    RingTable rings;                           // its goal list is not read
    std::span<const TransferButton> transfers;  // button 1, 2, ...
    std::span<const int> goalPlaces;
    int goalFrom, goalTo;  // the pictures a goal place may show once solved
};

class RingTransfer {
public:
    explicit RingTransfer(const RingTransferTable& table) : table_(table), rings_(table.rings) {}

    void reset() { rings_.reset(); }
    int places() const { return rings_.places(); }
    int picture(int place) const { return rings_.picture(place); }
    std::span<const int> ring(int ring) const { return rings_.ring(ring); }
    bool turn(int ring) { return rings_.turn(ring); }
    // false, and nothing changes, for a button off the table or when no row matches
    bool transfer(int button);
    const TransferButton* button(int button) const;  // null off the table
    bool solved() const;

private:
    RingTransferTable table_;
    RingTurn rings_;
};

}  // namespace wm::kit
