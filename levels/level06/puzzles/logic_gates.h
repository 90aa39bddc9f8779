// The logic-gate puzzle of "zoom16" as logic. Six places hold pieces (frame 2 even, frame 3 odd;
// a piece's value is its frame's parity), four inputs feed two gates, each usable twice: a1 reads
// i1 and i2 and gives 1 when they differ, a2 reads i3 and i4 and gives 0 only when both are even.
// A use with uses left shows 2 + r on its output, the last use 4 + r. Solved when o1 shows 4 and
// o2 shows 5.
#pragma once

#include <array>

namespace wm::levels::level06 {

class LogicGates {
public:
    static constexpr int kPlaces = 6;
    static constexpr int kInputs = 4;
    static constexpr int kEmpty = 1;
    static constexpr int kUses = 2;

    LogicGates() { reset(); }

    void reset();  // pieces on their start places, inputs and outputs empty, two uses per gate

    // Select step: any place becomes the selection, empty or not.
    void selectPlace(int place);
    // Input step: a selected place's piece goes into an empty input; else an input holding a
    // piece returns it to the first empty place. The selection is cleared in every case.
    void clickInput(int input);
    // Gate step (gate 1 or 2): true when the gate fired.
    bool clickGate(int gate);
    // Output step: a result with uses left goes back to the first empty place.
    void clickOutput(int output);

    int place(int k) const { return inRange(k, kPlaces) ? places_[k] : 0; }
    int input(int k) const { return inRange(k, kInputs) ? inputs_[k] : 0; }
    int output(int k) const { return inRange(k, 2) ? outputs_[k] : 0; }
    int usesLeft(int gate) const { return inRange(gate, 2) ? counts_[gate] : 0; }
    int selection() const { return selected_; }  // 0: none
    bool solved() const { return outputs_[1] == 4 && outputs_[2] == 5; }

private:
    static bool inRange(int k, int n) { return k >= 1 && k <= n; }
    void returnPiece(int& from);  // outcheck

    std::array<int, kPlaces + 1> places_{};
    std::array<int, kInputs + 1> inputs_{};
    std::array<int, 3> outputs_{};
    std::array<int, 3> counts_{};
    int selected_ = 0;
};

}  // namespace wm::levels::level06
