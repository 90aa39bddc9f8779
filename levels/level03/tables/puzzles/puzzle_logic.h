// The rules of level 3's puzzles on plain numbers, for the views that show them. Pictures are
// indexed by place from 1 ([0] unused).
#pragma once

#include <span>
#include <string>

namespace wm::levels::level03 {

// zoom16: b is a neighbour of a, and not a itself.
bool tilesSwap(int a, int b);
bool tilesSolved(std::span<const int> pictures);

// zoom50: the cell that receives the picture of cell when it is clicked, or 0. The first empty
// neighbour in list order that is not lastVacated takes it; lastVacated only when it is the one
// empty neighbour.
int slideTarget(std::span<const int> frames, int cell, int lastVacated);
bool slideSolved(std::span<const int> frames);

// zoom56: ring 0 or 1 turns one place on (place k to k + 1, the last to the first).
void turnRing(std::span<int> pictures, int ring);
// The place at the other end of the pipe at place, or 0 when no pipe ends there.
int pipeOtherEnd(int place);
int pipeIndexAt(int place);  // 0-based; -1 for none
bool ringsSolved(std::span<const int> pictures);

}  // namespace wm::levels::level03
