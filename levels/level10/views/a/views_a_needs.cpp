// The locks, drop targets and the screw driver are rows (common/need_parts.h); here the puzzles
// and the clips drawn otherwise.
#include "levels/level10/views/a/views_a_needs.h"

#include "levels/level10/common/need_parts.h"

namespace wm::levels::level10 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

constexpr double kPlace = 20;

// Twelve tiles of twelve pictures on a ring, three buttons, the skip; the chisel once solved.
constexpr ClipNeed kRing2[] = {
    {.path = "puzz2", .frames = kClipFrames, .w = 260, .h = 200},
    {.path = "puzz2/i", .count = 12, .frames = 12, .on = kFirst, .w = kPlace, .h = kPlace},
    {.path = "puzz2/n", .count = 3, .on = kFirst},
    {.path = "puzz2/skip_btn", .on = kFirst},
    {.path = "puzz2/mc", .on = kEnd},
};

// Frame 1 the coin socket, frame 2 the door's ten-dial lock, opened from "a1" to the last frame.
constexpr ClipNeed kSocket7[] = {
    {.path = "puzz7", .frames = 5, .labels = {"a1"}, .labelFrames = {3}, .w = 300, .h = 140},
    {.path = "puzz7/i", .count = 3, .on = kFirst, .w = kPlace, .h = kPlace},
    {.path = "puzz7/n", .count = 10, .frames = 5, .on = {2, 2}},
};

// Two tap buttons; the remote once they have spelt the answer.
constexpr ClipNeed kTaps9[] = {
    {.path = "puzz9", .frames = kClipFrames},
    {.path = "puzz9/n", .count = 2, .on = kFirst, .role = kit::ClipRole::Button, .numberWords = true},
    {.path = "puzz9/mc", .on = kEnd},
};

// Shut with its click child h1; opened to "a2" (frame 5), where the battery goes; then to "a3",
// the last frame, with the arrow and its button.
constexpr ClipNeed kArrow15[] = {
    {.path = "puzz15", .frames = 7, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 5, 7}},
    {.path = "puzz15/arrow1", .frames = 6, .on = kEnd},
    {.path = "puzz15/btn", .on = kEnd, .role = kit::ClipRole::Button, .words = "Turn the arrow"},
};

constexpr SceneNeeds kScenes[] = {{"zoom2", kRing2}, {"zoom7", kSocket7}, {"zoom9", kTaps9}, {"zoom15", kArrow15}};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsA() {
    static const std::vector<SceneNeeds> scenes = groupNeeds(viewScenesA(), viewRowsA(), kScenes);
    return scenes;
}

}  // namespace wm::levels::level10
