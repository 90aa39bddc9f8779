// What level 6's scenes keep between their handlers' runs: the working fields of the puzzles
// that are shown in one visit. None of it is saved; each set-up of an unsolved puzzle starts it
// afresh.
#pragma once

#include <string>

#include "kit/puzzles/sequence_entry.h"

#include "levels/level06/puzzles/ball_maze.h"
#include "levels/level06/puzzles/logic_gates.h"
#include "levels/level06/puzzles/tap_puzzles.h"

namespace wm::levels::level06 {

struct SceneState {
    ColourCounter puzz15;             // rcount, gcount, ycount, bcount
    LogicGates puzz16;                // puzz16count1/2, puzz16st1 and the pieces
    LetterKeypad puzz32;              // arr1
    BallMaze puzz33;                  // mcMoving and the balls
    DotPath puzz49;                   // puzz49count
    std::string puzz49str;
    kit::SequenceEntry puzz57{puzz57strs, "n"};  // the rod's entered text
    int puzz57count = 0;
};

}  // namespace wm::levels::level06
