// The locks, drop targets, the wire and the clue pictures are rows (common/need_parts.h); here the
// puzzles and the clips drawn otherwise.
#include "levels/level10/views/b/views_b_needs.h"

#include "levels/level10/common/need_parts.h"

namespace wm::levels::level10 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

// Six slots (frames 1 to 6 empty, 7 to 12 filled), the ring button, four wheels of 5, 6, 6 and 3
// settings with their pieces and hit areas, each with its step button, the hole (empty, or one of
// six). The slots, the pieces and the hole say which piece they show (level10_clues.cpp).
// One height for every clip of the puzzle, so that they lie in two even rows under its words.
// A wheel shows its setting in its middle, its tap area on the left, its pieces on the right.
constexpr double kRow16 = 52;
#define WHEEL16(k, settings) {.path = "puzz16/w" #k, .frames = settings, .on = kFirst, .w = 130, .h = kRow16}
#define STEP16(k) {.path = "puzz16/b" #k, .on = kFirst, .w = 60, .h = kRow16, .role = kit::ClipRole::Button, .words = #k " +"}
#define HIT16(k) {.path = "puzz16/w" #k "/hit", .x = 4, .y = 4, .w = 44, .h = 44, .role = kit::ClipRole::Button, .words = "Tap"}
#define PIECE16(k, n, at) {.path = "puzz16/w" #k "/h" #n, .x = 82 + (at) * 24, .y = 4, .w = 21, .h = 29}
constexpr ClipNeed kSlots16[] = {
    {.path = "puzz16", .frames = kClipFrames, .w = 760, .h = 160},
    {.path = "puzz16/n", .count = 6, .frames = 12, .on = kFirst, .w = kPlace, .h = kRow16},
    {.path = "puzz16/r1", .on = kFirst, .w = 96, .h = kRow16, .role = kit::ClipRole::Button, .words = "Turn ring"},
    WHEEL16(1, 5), STEP16(1), WHEEL16(2, 6), STEP16(2), WHEEL16(3, 6), STEP16(3), WHEEL16(4, 3), STEP16(4),
    HIT16(1), PIECE16(1, 1, 0),
    HIT16(2), PIECE16(2, 1, 0), PIECE16(2, 2, 1),
    HIT16(3), PIECE16(3, 1, 0), PIECE16(3, 2, 1),
    HIT16(4), PIECE16(4, 1, 0),
    {.path = "puzz16/hole", .frames = 7, .on = kFirst, .h = kRow16},
    {.path = "puzz16/mc", .on = kEnd},
};

// The remote's place at "a1", the on button at "a2" (frame 9), the ten buttons and the progress
// marker (six frames) on the last.
constexpr ClipNeed kRemote17[] = {
    {.path = "puzz17", .frames = 11, .labels = {"a1", "a2"}, .labelFrames = {1, 9}, .w = 260, .h = 160},
    {.path = "puzz17/onbtn", .on = {9, 9}},
    {.path = "puzz17/arowmark", .frames = 6, .on = kEnd},
    {.path = "puzz17/n", .count = 10, .on = kEnd, .role = kit::ClipRole::Button, .numberWords = true},
};

constexpr ClipNeed kTaps18[] = {
    {.path = "puzz18", .frames = kClipFrames},
    {.path = "puzz18/n", .count = 5, .on = kFirst, .role = kit::ClipRole::Button, .numberWords = true},
};

// Shut with h1; open at "a2" (frame 5), where the CD goes; the CD in on its last frame.
constexpr ClipNeed kBox20[] = {
    {.path = "puzz20", .frames = 7, .labels = {"a1", "a2"}, .labelFrames = {2, 5}},
};

// Sixteen lights, dark (1) or lit (2), each with its number; the cutter once they were lit in order.
#define LIGHT_WORDS(k) constexpr const char* kLight##k[] = {#k, #k " lit"};
LIGHT_WORDS(1) LIGHT_WORDS(2) LIGHT_WORDS(3) LIGHT_WORDS(4) LIGHT_WORDS(5) LIGHT_WORDS(6) LIGHT_WORDS(7) LIGHT_WORDS(8)
LIGHT_WORDS(9) LIGHT_WORDS(10) LIGHT_WORDS(11) LIGHT_WORDS(12) LIGHT_WORDS(13) LIGHT_WORDS(14) LIGHT_WORDS(15) LIGHT_WORDS(16)
#define LIGHT(k) {.path = "puzz21/n" #k, .frames = 2, .on = kFirst, .role = kit::ClipRole::Dial, .frameWords = kLight##k}
constexpr ClipNeed kLights21[] = {
    {.path = "puzz21", .frames = kClipFrames, .w = 460, .h = 120},
    LIGHT(1), LIGHT(2), LIGHT(3), LIGHT(4), LIGHT(5), LIGHT(6), LIGHT(7), LIGHT(8),
    LIGHT(9), LIGHT(10), LIGHT(11), LIGHT(12), LIGHT(13), LIGHT(14), LIGHT(15), LIGHT(16),
};

// Waiting for the copper wire, the tape and the cutter; then h1 at "a4"; repaired at "a5".
constexpr ClipNeed kRepair23[] = {
    {.path = "puzz23", .frames = 9, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9}},
    {.path = "puzz23/h1", .on = {7, 7}},
};

// Sixteen buttons, four lamps (dark 1, lit 2); the symbol once all four are lit.
constexpr ClipNeed kPairs30[] = {
    {.path = "puzz30", .frames = kClipFrames, .w = 520, .h = 150},
    {.path = "puzz30/n", .count = 16, .on = kFirst, .role = kit::ClipRole::Button, .numberWords = true},
    {.path = "puzz30/b", .count = 4, .frames = 2, .on = kFirst, .w = 44, .h = 30, .frameWords = kLampWords},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom16", kSlots16},  {"zoom17", kRemote17}, {"zoom18", kTaps18}, {"zoom20", kBox20},
    {"zoom21", kLights21}, {"zoom23", kRepair23}, {"zoom30", kPairs30},
};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsB() {
    static const std::vector<SceneNeeds> scenes = groupNeeds(viewScenesB(), viewRowsB(), kScenes);
    return scenes;
}

}  // namespace wm::levels::level10
