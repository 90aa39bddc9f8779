// Level 3's puzzles that stand on the kit's engines, as rows of their tables.
#pragma once

#include "kit/puzzles/sequence_clip.h"
#include "levels/level03/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level03 {

const kit::SequenceTable& sequence55();

}  // namespace wm::levels::level03
