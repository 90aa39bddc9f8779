// The ring puzzle of "zoom6" as logic: 40 places on three interlocking rings, each showing one of
// three pictures. A turn moves every picture of a ring one place on along the ring's list.
#pragma once

#include <array>
#include <span>

namespace wm::levels::level02 {

class RingRotation {
public:
    static constexpr int kPlaces = 40;
    static constexpr int kRings = 3;

    RingRotation() { reset(); }

    void reset();                  // every place to its start picture
    int picture(int place) const;  // 1 to 3; 0 for a place outside 1..40
    bool turn(int ring);           // ring 1 to 3 (buttons n1 to n3); false, and nothing moves, otherwise
    bool solved() const;           // every place shows its goal picture

    // The places of ring 1 to 3 in turning order; empty for any other number.
    static std::span<const int> ring(int ring);

private:
    std::array<int, kPlaces + 1> pictures_{};
};

}  // namespace wm::levels::level02
