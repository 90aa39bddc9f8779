// The wheel-and-arm puzzle of "zoom22": twenty places on four outer wheels and a hub wheel, each
// of four. A wheel button turns its wheel's pictures one place on; an arm joins one outer place to
// one hub place and carries a piece to its far end when that end is empty. Solved when each
// outer wheel holds four pieces of its own picture, once the dust's clue has been seen.
#pragma once

#include <array>
#include <span>

namespace wm::levels::level12 {

class WheelArms {
public:
    static constexpr int kPlaces = 20;
    static constexpr int kWheels = 5;
    static constexpr int kArms = 4;   // arm a5 joins nothing
    static constexpr int kEmpty = 5;  // the empty place's frame; 1 to 4 are the pictures

    enum class ArmAt { Hub, Outer };  // resting at "s1" or at "s2"
    enum class Swing {
        None,       // both ends empty or both full, or no such arm: nothing moves
        CarryOut,   // the hub piece travels to the outer place; lands at "c1"
        CarryBack,  // the outer piece travels to the hub; lands at "c2"
        SwingOut,   // empty-handed to the outer place
        SwingBack,  // empty-handed back to the hub
    };
    struct ArmEnds {
        int outer;
        int hub;
    };

    WheelArms();  // the start pictures, every arm at its hub place

    int picture(int place) const;  // 0 for no place
    ArmAt armAt(int arm) const;

    // Turns wheel k (1 to 5) one place on: the last place's picture goes to the first.
    void turn(int wheel);
    // An arm's press. A carry empties its start place at once; the piece shows again at land().
    Swing press(int arm);
    // The swing reached its landing label: the carried piece shows at its far end.
    void land();
    bool carrying() const { return landAt_ != 0; }
    bool solved(bool clueSeen) const;

    static std::span<const int> wheel(int k);  // arrWheel0 .. arrWheel4 for k = 1 to 5; empty otherwise
    static const ArmEnds* armEnds(int arm);    // swaparray[arm]; nullptr for a5 and anything else
    static std::span<const int> startPictures();  // array, [0] unused
    static std::span<const int> goal();           // final_array: places 1 to 16, [0] unused

private:
    std::array<int, kPlaces + 1> pictures_{};
    std::array<ArmAt, kArms + 1> arms_{};
    int landAt_ = 0;  // tempmc: where the carried piece lands; 0 when nothing is carried
    int carried_ = 0; // tempcf
};

}  // namespace wm::levels::level12
