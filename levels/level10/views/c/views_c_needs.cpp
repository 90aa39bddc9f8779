// The locks, drop targets, the stick and the clue pictures are rows (common/need_parts.h); here the
// puzzles and the clips drawn otherwise.
#include "levels/level10/views/c/views_c_needs.h"

#include "levels/level10/common/need_parts.h"

namespace wm::levels::level10 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

// Frame 1 the five counters, frame 2 the two colour buttons, frames 3 to 6 the opening.
constexpr ClipNeed kCounters34[] = {
    {.path = "puzz34", .frames = 6, .w = 260, .h = 140},
    {.path = "puzz34/n", .count = 5, .frames = 5, .on = kFirst, .w = kPlace, .h = kPlace},
    {.path = "puzz34/s", .count = 5, .on = kFirst, .role = kit::ClipRole::Button, .words = "+1"},
    {.path = "puzz34/skip_btn", .on = kFirst},
    {.path = "puzz34/gbtn", .frames = 3, .on = {2, 2}, .role = kit::ClipRole::Button, .words = "Green"},
    {.path = "puzz34/rbtn", .frames = 3, .on = {2, 2}, .role = kit::ClipRole::Button, .words = "Red"},
    {.path = "puzz34/mc", .on = kEnd},
};

// Wide for its nine dials; the hint: closed (s1), offered (s2, its open button), open (s3, its close).
constexpr ClipNeed kLock37[] = {
    {.path = "puzz37", .frames = kClipFrames, .labels = {"a1"}, .labelFrames = {2}, .w = 300},
    {.path = "hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "hint_btn/btn1", .on = {2, 2}},
    {.path = "hint_btn/btn", .on = {3, 3}},
};
constexpr ClipNeed kSocket38[] = {
    {.path = "puzz38", .frames = kClipFrames, .w = 200, .h = 100},
    {.path = "puzz38/i", .count = 4, .on = kFirst, .w = kPlace, .h = kPlace},
};
// The key turns up to frame 15, which leads out to the door.
constexpr ClipNeed kKey39[] = {{.path = "puzz39", .frames = 15}};
// Each lever pulls over its frames; the first shows itself pulled on frame 3.
constexpr ClipNeed kLevers40[] = {{.path = "l", .count = 4, .frames = 4, .w = 30, .h = 60}};
// the closer look inside it, zoom44, is a hotspot of its own
constexpr ClipNeed kLever43[] = {{.path = "zoom44"}};
// The glass at one of six positions, six lamps, forward, back and confirm.
constexpr const char* kGlassPositions[] = {"1", "2", "3", "4", "5", "6"};
constexpr ClipNeed kGlass46[] = {
    {.path = "puzz46", .frames = kClipFrames, .w = 260, .h = 160},
    {.path = "puzz46/glass", .frames = 6, .on = kFirst, .w = 60, .h = 60, .frameWords = kGlassPositions},
    {.path = "puzz46/l", .count = 6, .frames = 2, .on = kFirst, .w = 44, .h = 30, .frameWords = kLampWords},
    {.path = "puzz46/fwdbtn", .on = kFirst, .role = kit::ClipRole::Button, .words = "Forward"},
    {.path = "puzz46/bwdbtn", .on = kFirst, .role = kit::ClipRole::Button, .words = "Back"},
    {.path = "puzz46/okbtn", .on = kFirst, .role = kit::ClipRole::Button, .words = "OK"},
};

// Sixteen tiles of four pictures.
constexpr ClipNeed kSwap51[] = {
    {.path = "puzz51", .frames = kClipFrames, .w = 200, .h = 200},
    {.path = "puzz51/i", .count = 16, .frames = 4, .on = kFirst, .w = kPlace, .h = kPlace},
    {.path = "puzz51/mc", .on = kEnd},
};
// Waiting for the spanner on frame 1; the slide at "a2"; the two rewards on the last frame.
constexpr ClipNeed kSlide52[] = {
    {.path = "puzz52", .frames = 5, .labels = {"a2"}, .labelFrames = {3}, .w = 200, .h = 200},
    {.path = "puzz52/i", .count = 9, .frames = 5, .on = {3, 3}, .w = 30, .h = 30},
    {.path = "puzz52/skip_btn", .on = {3, 3}},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom34", kCounters34}, {"zoom37", kLock37},  {"zoom38", kSocket38}, {"zoom39", kKey39},
    {"zoom40", kLevers40},   {"zoom43", kLever43}, {"zoom46", kGlass46},  {"zoom51", kSwap51},
    {"zoom52", kSlide52},
};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsC() {
    static const std::vector<SceneNeeds> scenes = groupNeeds(viewScenesC(), viewRowsC(), kScenes);
    return scenes;
}

}  // namespace wm::levels::level10
