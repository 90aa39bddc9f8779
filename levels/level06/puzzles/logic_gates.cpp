#include "levels/level06/puzzles/logic_gates.h"

#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

void LogicGates::reset() {
    for (int k = 1; k <= kPlaces; ++k) places_[k] = puzz16firstarr[k];
    inputs_.fill(kEmpty);
    outputs_.fill(kEmpty);
    counts_ = {0, kUses, kUses};
    selected_ = 0;
}

void LogicGates::selectPlace(int place) {
    if (inRange(place, kPlaces)) selected_ = place;
}

void LogicGates::clickInput(int input) {
    if (!inRange(input, kInputs)) return;
    int& in = inputs_[input];
    if (selected_ != 0 && in == kEmpty) {
        in = places_[selected_];
        places_[selected_] = kEmpty;
    } else if (in != kEmpty) {
        returnPiece(in);
    }
    selected_ = 0;
}

bool LogicGates::clickGate(int gate) {
    if (!inRange(gate, 2)) return false;
    int& a = inputs_[2 * gate - 1];
    int& b = inputs_[2 * gate];
    int& out = outputs_[gate];
    int& uses = counts_[gate];
    if (a == kEmpty || b == kEmpty || out != kEmpty || uses <= 0) return false;
    const int b1 = a % 2;
    const int b2 = b % 2;
    --uses;
    const int r = gate == 1 ? (b1 == b2 ? 0 : 1) : (b1 == 0 && b2 == 0 ? 0 : 1);
    out = (uses > 0 ? 2 : 4) + r;
    a = kEmpty;
    b = kEmpty;
    return true;
}

void LogicGates::clickOutput(int output) {
    if (!inRange(output, 2) || counts_[output] <= 0) return;
    if (outputs_[output] != kEmpty) returnPiece(outputs_[output]);
}

void LogicGates::returnPiece(int& from) {
    for (int k = 1; k <= kPlaces; ++k) {
        if (places_[k] != kEmpty) continue;
        places_[k] = from;
        from = kEmpty;
        return;
    }
}

}  // namespace wm::levels::level06
