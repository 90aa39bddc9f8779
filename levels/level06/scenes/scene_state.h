// What level 6's scenes keep between their handlers' runs: the working fields of the puzzles
// that are shown in one visit. None of it is saved; each set-up of an unsolved puzzle starts it
// afresh.
#pragma once

#include <string>

#include "kit/puzzles/sequence_entry.h"
#include "kit/puzzles/sliding_tiles.h"

#include "levels/level06/puzzles/ball_maze.h"
#include "levels/level06/puzzles/logic_gates.h"
#include "levels/level06/puzzles/tap_puzzles.h"

namespace wm::levels::level06 {

struct SceneState {
    ColourCounter puzz15;             // rcount, gcount, ycount, bcount
    LogicGates puzz16;                // puzz16count1/2, puzz16st1 and the pieces
    kit::SequenceEntry puzz20{puzz20strs, "c"};  // puzz20st
    std::string puzz20pstr;
    kit::SlidingTiles puzz30{puzz30tiles};
    LetterKeypad puzz32;              // arr1
    BallMaze puzz33;                  // mcMoving and the balls
    kit::SequenceEntry puzz41{puzz41strs, "n"};
    kit::SequenceEntry puzz48{puzz48strs, "c"};  // puzz48st
    std::string puzz48pstr;
    DotPath puzz49;                   // puzz49count
    std::string puzz49str;
    kit::SequenceEntry puzz57{puzz57strs, "n"};  // the rod's entered text
    int puzz57count = 0;
};

}  // namespace wm::levels::level06
