// The puzzle bindings level 1 keeps for the run, on the kit's host for its level class.
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/puzzles/tile_doors_clip.h"

namespace wm::levels::level01 {

// The ring puzzle (zoom34, main6), the colour sequence (zoom35, main6) and the sliding tiles
// (zoom46, main9): one binding each, shared by the close view and its room view.
struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level), ring(host, kRingPuzzle), colours(host, kColourSequence), tiles(host) {}
    kit::GamePuzzleHost host;
    kit::RingPuzzleClip ring;
    kit::SequenceClip colours;
    TileDoorsClip tiles;
};

}  // namespace wm::levels::level01
