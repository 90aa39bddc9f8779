// The ring turn as logic: places on rings that may share places, each place showing a picture. A
// turn moves every picture of a ring one place on along the ring's list, the last to the first.
#pragma once

#include <span>
#include <vector>

namespace wm::kit {

// Lists index places from 1 ([0] unused).
struct RingTable {
    std::span<const int> start;                 // picture by place
    std::span<const int> goal;                  // goal picture by place; 0: that place is not looked at
    std::span<const std::span<const int>> rings;  // ring 1, 2, ... in turning order
};

class RingTurn {
public:
    explicit RingTurn(const RingTable& table) : table_(table) { reset(); }

    void reset();                  // every place to its start picture
    int places() const { return static_cast<int>(pictures_.size()) - 1; }
    int rings() const { return static_cast<int>(table_.rings.size()); }
    int picture(int place) const;  // 0 for a place off the table
    bool turn(int ring);           // false, and nothing moves, for a ring off the table
    bool show(int place, int picture);  // a place takes a picture of its own; false off the table
    bool solved() const;           // every place looked at shows its goal picture

    std::span<const int> ring(int ring) const;  // empty for a ring off the table

private:
    RingTable table_;
    std::vector<int> pictures_;
};

}  // namespace wm::kit
