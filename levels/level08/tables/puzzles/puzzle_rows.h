// Level 8's puzzles as rows of the kit's engines, each a constant table of its own file.
#pragma once

#include "kit/puzzles/keypad_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/shuffle_memory_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "kit/puzzles/token_path_clip.h"

namespace wm::levels::level08 {

// The white inner glow of a chosen tile or node (glow1).
inline constexpr rt::GlowFilter kChosenGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};

const kit::SequenceTable& sequence4();    // zoom4, m1zoom4
const kit::SequenceTable& sequence17();   // zoom17, m2zoom17
const kit::SequenceTable& sequence19();   // zoom19, m2zoom19
const kit::KeypadTable& keypad10();       // zoom10, m1zoom11
const kit::TileSwapTable& tileSwap15();   // zoom15, m2zoom15 at "s2"
const kit::TileSwapTable& colourSwap39(); // zoom39, m4zoom39 at "s2"
const kit::TokenPathTable& maze6();       // iner6, z33puz at "s1"
const kit::ShuffleMemoryTable& memory34(); // zoom34, m3zoom34 at "s2"

}  // namespace wm::levels::level08
