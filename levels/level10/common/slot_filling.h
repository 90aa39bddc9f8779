// zoom16's slot-filling puzzle, puzz16: six slots n1 to n6 on a ring turned by r1, four wheels w1
// to w4 set by the step buttons b1 to b4, and the hole. A wheel tap at the right settings moves
// one of the wheels' pieces into the hole; at the transfer setting a hole tap puts it into slot n6
// if that slot is the piece's own. All six slots filled, the clip opens onto the remote.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "runtime/display/clip.h"

namespace wm::kit {
class GameMc;
class PuzzleHost;
}  // namespace wm::kit

namespace wm::levels::level10 {

class SlotFilling {
public:
    static constexpr int kSlots = 6;
    static constexpr int kWheels = 4;
    static constexpr int kEmptyFrames = 6;  // a slot's frames 1 to 6 wait for a piece, 7 to 12 hold one

    // A wheel setting that gives up one piece: the wheels' frames it needs (0: any), the piece, the
    // hole's frame with it in, the slot frame it fits and the slot's frame with it in.
    struct PieceRow {
        std::array<int, kWheels> wheels;
        const char* wheel;
        const char* piece;
        int hole;
        int fits;
        int filled;
    };
    static std::span<const PieceRow> pieces();
    static const std::array<int, kWheels>& transferSetting();  // where a hole tap moves the piece on

    SlotFilling(kit::GameMc& g, kit::PuzzleHost& host) : g_(g), host_(host) {}

    void bind(const rt::ClipPtr& clip);   // stops it; its first frame and its last
    void start(const rt::ClipPtr& clip);  // the start layout on every entry, or solved
    void stop(const rt::ClipPtr& clip);   // the remote

    void butFunc(int wheel);  // a step button
    void wasteFunc();         // a tap on a wheel
    void holeFunc();          // a tap on the hole
    void rotate();            // r1
    bool turning() const { return turning_; }

private:
    void onDown(const rt::ClipPtr& c, std::function<void()> fn);
    void check();
    void turned();

    kit::GameMc& g_;
    kit::PuzzleHost& host_;
    rt::WeakClip clip_;
    std::array<std::array<double, 2>, 6> homes_{};
    bool turning_ = false;
    int ended_ = 0;
    int serial_ = 0;
};

}  // namespace wm::levels::level10
