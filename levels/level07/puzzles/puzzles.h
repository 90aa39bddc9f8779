// Level 7's puzzles, one binding each for the run of the level class object, bound by the views
// that show them: three on the kit's clip bindings, the others on the kit's puzzle logic (or their
// own, where no other level shares the shape) with bindings of their own.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/one_stroke.h"
#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc7;
}

namespace wm::levels::level07 {

const kit::SequenceTable& buttons3();
const kit::SlidingTilesTable& tiles22();
const kit::RingPuzzleTable& wheels46();
const kit::SlideTable& tokenGraph10();
std::span<const char* const> strokeTours13();  // name2, names2
std::span<const int> lightsAt28();   // the dial position of light k ([0] unused)
std::span<const int> ringGoal39();   // the piece the first ring wants at place k ([0] unused)
std::span<const int> secondRingGoal39();        // the second ring's, as ringGoal39
std::array<int, 2> secondRingEitherWay39();     // two places of the second ring whose pieces may change places

// zoom10: tokens moved one at a time onto an empty place they are linked to.
struct TokenGraph {
    kit::SlidingTiles board{tokenGraph10()};
    rt::WeakClip clip;
    int first = 0, second = 0;  // mc11, mc22
    bool busy = false;          // selecte11
    int serial = 0;             // steps of an earlier visit are ignored
    std::vector<rt::Point> homes;
    std::vector<double> scales;  // each place's scale as set up: every 0.1 mark comes back to it
};

// zoom13: the one-stroke drawing on the drawing layer "line1".
struct Drawing {
    kit::OneStroke stroke{strokeTours13()};
    rt::ClipPtr layer;  // line1, once made
    void forget(GameMc7& g);  // resetFun2
};

// zoom39: two rings of six fed piece by piece and turned together.
struct DoubleRing {
    std::array<int, 7> ring1{}, ring2{};  // the piece by place ([0] unused), 7: empty
    int scount1 = 0, counth1 = 0;
    bool v1 = false, v2 = false;
    rt::WeakClip clip;
};

// zoom48: a ring of twelve pictures and six switches.
struct RingSwitch {
    std::array<int, 13> ring{};  // the picture by place ([0] unused)
    int marking = 0;             // switches whose marking is still to come
    int serial = 0;
    rt::WeakClip clip;
};

struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level), buttons3(host, level07::buttons3()), tiles22(host, level07::tiles22()),
          wheels46(host, level07::wheels46()) {}

    kit::GamePuzzleHost host;
    kit::SequenceClip buttons3;   // zoom3
    kit::SlidingTilesClip tiles22;  // zoom22
    kit::RingPuzzleClip wheels46;   // zoom46
    TokenGraph graph10;
    Drawing drawing13;
    DoubleRing rings39;
    RingSwitch ring48;
    int lights28 = 0;             // zoom28: the dial's position
    bool lightArmed28 = false;
    int county1 = 0;              // zoom34: the knob's forward steps this visit
    int counts1 = 0;              // zoom44: counted presses this visit
};

}  // namespace wm::levels::level07
