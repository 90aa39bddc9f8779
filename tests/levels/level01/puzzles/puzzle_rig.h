// Level 1's three puzzle clips on a small package built in code, on the fake host of the puzzle
// rig.
#pragma once

#include "tests/support/puzzle_rig/puzzle_rig.h"

namespace wm::levels::level01::test {

// The level clip's labels: "blank" (1), "main6" (2), "zoom34" (3), "zoom35" (4), "main9" (5),
// "zoom46" (6). Each room view and close view has its own copy of its puzzle clips.
rt::PackagePtr puzzlePackage();

struct PuzzleRig : wm::test::PuzzleRig {
    PuzzleRig();
};

}  // namespace wm::levels::level01::test
