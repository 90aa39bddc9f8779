// Level 10's puzzles as rows of the kit's puzzle engines.
#pragma once

#include <span>
#include <string_view>

#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/tile_swap_clip.h"

namespace wm::levels::level10 {

const kit::RingPuzzleTable& ringPuzzle2();  // zoom2, the twelve-tile ring
const kit::SequenceTable& tapSequence9();   // zoom9, the two buttons
const kit::SequenceTable& tapSequence18();  // zoom18, the five buttons
const kit::TileSwapTable& tileSwap51();       // zoom51, sixteen tiles
const kit::SlidingTilesTable& slidingTiles52();  // zoom52, the 3 x 3 slide at its stage "a2"

// The goals of the puzzles with steps of their own, for their steps and the clue words.
std::string_view remoteTaps17();              // zoom17: the buttons' names in tapping order
std::span<const char* const> lightOrder21();  // zoom21: the buttons in the order they light
struct LampPair {
    const char* first;   // tapped first
    const char* second;  // then its partner
    int lamp;            // the lamp the pair lights
};
std::span<const LampPair> lampPairs30();  // zoom30
std::span<const int> counterGoal34();     // zoom34: the frame of counters 1 to 5; [0] unused
std::span<const int> glassSteps46();      // zoom46: the glass's frame at steps 1 to 6; [0] unused

}  // namespace wm::levels::level10
