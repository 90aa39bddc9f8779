// What level 1's puzzles need from the level class they stand in: the kit's puzzle host.
#pragma once

#include "kit/puzzles/puzzle_host.h"

namespace wm::levels::level01 {

using kit::PuzzleHost;

}  // namespace wm::levels::level01
