// What "zoom23" to "zoom44" need beside what their rows and locks say. Dials rest on frames 1 to
// one short of their count. The buttons of the codes and panels carry their numbers, by which the
// clues name them.
#include "levels/level02/views/b/views_b_needs.h"
#include "levels/level02/common/need_parts.h"

namespace wm::levels::level02 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::FrameSpan;
using kit::kLastFrame;
using kit::SceneNeeds;

// Five places on frame 1; the socket opens over frames 2 to 6 and stands open from frame 3, the
// frame a later entry shows, with the wood box in it.
constexpr ClipNeed kSocket[] = {
    {.path = "puzz28", .frames = 6},
    {.path = "puzz28/i", .count = 5, .on = kFirst, .w = 30, .h = 30},
    {.path = "puzz28/mc", .on = {3, kLastFrame}},
};

// The card goes in over frames 2 to 4; the code's buttons wait on the last frame.
constexpr ClipNeed kCardSlot[] = {
    {.path = "puzz30", .frames = 4},
    {.path = "puzz30/n", .count = 10, .on = kEnd, .w = 30, .h = 30, .numberWords = true},
};

// The clue of the shelf's buttons, in words.
constexpr ClipNeed kShelfClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};

// Buttons up on frame 1 and down on frame 2; lamps off on 1 and lit on 2.
constexpr ClipNeed kPairs[] = {
    {.path = "puzz32", .frames = 4},
    {.path = "puzz32/n", .count = 11, .frames = 2, .on = kFirst, .w = 30, .h = 30, .numberWords = true},
    {.path = "puzz32/s", .count = 5, .frames = 2, .on = kFirst, .w = 20, .h = 20},
    {.path = "puzz32/k", .count = 5, .frames = 2, .on = kFirst, .w = 20, .h = 20},
    {.path = "puzz32/mc", .on = kEnd},
};

constexpr ClipNeed kShelf[] = {
    {.path = "puzz37", .frames = 4},
    {.path = "puzz37/n", .count = 4, .on = kFirst, .numberWords = true},
    {.path = "puzz37/mc", .on = kEnd},
};

// One box for each saving box, each playing frames 2 to 4.
constexpr ClipNeed kBoxes[] = {
    {.path = "puzz38", .w = 400, .h = 100},
    {.path = "puzz38/p", .count = 4, .frames = 4},
    {.path = "puzz38/clue", .w = 200, .h = 30, .role = kit::ClipRole::Plain},  // the clue of "zoom39"
};

// Waits for the finger print at "a1", for the code at "a2", opened at "a3".
constexpr ClipNeed kReader40[] = {
    {.path = "puzz40", .frames = 7, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 4, 7}},
    {.path = "puzz40/n", .count = 10, .on = {4, 4}, .w = 30, .h = 30, .numberWords = true},
};

// The hand print is read over frames 2 to 65, which is also its last.
constexpr ClipNeed kReader41[] = {{.path = "puzz41", .frames = 65}};

constexpr ClipNeed kTokenPath[] = {
    {.path = "puzz43", .frames = 4},
    {.path = "puzz43/i", .count = 15, .frames = 2, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz43/s", .count = 4, .on = kFirst, .w = 30, .h = 30, .numberWords = true},
    {.path = "puzz43/mc", .on = kEnd},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom28", kSocket},  {"zoom30", kCardSlot}, {"zoom32", kPairs},    {"zoom36", kShelfClue}, {"zoom37", kShelf},
    {"zoom38", kBoxes},   {"zoom40", kReader40}, {"zoom41", kReader41}, {"zoom43", kTokenPath},
};

// the dial click sound, which the click-to-open clips play too, and the locks' opening
constexpr const char* kSounds[] = {"bankclick", "bankslide"};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsB() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(
        {.scenes = viewScenesB(), .pickups = pickupsB(), .clips = {openedClipsB(), lockClipsB()}}, kScenes);
    return scenes;
}
std::span<const char* const> viewSoundsB() { return kSounds; }

}  // namespace wm::levels::level02
