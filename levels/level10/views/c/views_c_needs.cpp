// Stateful clips wait on frame 1 and play from "a1" (frame 2) to their last frame, where the item
// they give lies in their child mc.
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
constexpr ClipNeed kStick35[] = {{.path = "puzz35"}};
constexpr ClipNeed kPaper36[] = {{.path = "puzz36", .frames = kClipFrames}, {.path = "puzz36/mc", .on = kEnd}};

// The nine dials, and the hint: closed (s1), offered (s2, its open button), open (s3, its close).
constexpr ClipNeed kLock37[] = {
    {.path = "puzz37", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 300},
    {.path = "puzz37/n", .count = 9, .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz37/mc", .on = kEnd},
    {.path = "lz37", .frames = 2},
    {.path = "hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "hint_btn/btn1", .on = {2, 2}},
    {.path = "hint_btn/btn", .on = {3, 3}},
};
constexpr ClipNeed kSocket38[] = {
    {.path = "puzz38", .frames = kClipFrames, .w = 200, .h = 100},
    {.path = "puzz38/i", .count = 4, .on = kFirst, .w = kPlace, .h = kPlace},
    {.path = "puzz38/mc", .on = kEnd},
};
// The key turns up to frame 15, which leads out to the door.
constexpr ClipNeed kKey39[] = {{.path = "puzz39", .frames = 15}};
// Each lever pulls over its frames; the first shows itself pulled on frame 3.
constexpr ClipNeed kLevers40[] = {{.path = "l", .count = 4, .frames = 4, .w = 30, .h = 60}};
constexpr ClipNeed kLock41[] = {
    {.path = "puzz41", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz41/n", .count = 4, .frames = 5, .on = kFirst},
    {.path = "puzz41/mc", .on = kEnd},
    {.path = "lz41", .frames = 2},
};
constexpr ClipNeed kLock42[] = {
    {.path = "puzz42", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz42/n", .count = 5, .frames = 5, .on = kFirst},
    {.path = "puzz42/mc", .on = kEnd},
    {.path = "lz42", .frames = 2},
};
// the closer look inside it, zoom44, is a hotspot of its own
constexpr ClipNeed kLever43[] = {{.path = "puzz43", .frames = kClipFrames}, {.path = "zoom44"}};
constexpr ClipNeed kLock45[] = {
    {.path = "puzz45", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz45/n", .count = 4, .frames = 6, .on = kFirst},
    {.path = "puzz45/mc", .on = kEnd},
    {.path = "lz45", .frames = 2},
};
// The glass at one of six positions, six lamps, forward, back and confirm.
constexpr const char* kGlassPositions[] = {"1", "2", "3", "4", "5", "6"};
constexpr ClipNeed kGlass46[] = {
    {.path = "puzz46", .frames = kClipFrames, .w = 260, .h = 160},
    {.path = "puzz46/glass", .frames = 6, .on = kFirst, .w = 60, .h = 60, .frameWords = kGlassPositions},
    {.path = "puzz46/l", .count = 6, .frames = 2, .on = kFirst, .w = 44, .h = 30, .frameWords = kLampWords},
    {.path = "puzz46/fwdbtn", .on = kFirst, .role = kit::ClipRole::Button, .words = "Forward"},
    {.path = "puzz46/bwdbtn", .on = kFirst, .role = kit::ClipRole::Button, .words = "Back"},
    {.path = "puzz46/okbtn", .on = kFirst, .role = kit::ClipRole::Button, .words = "OK"},
    {.path = "puzz46/mc", .on = kEnd},
};
constexpr ClipNeed kBox47[] = {{.path = "puzz47", .frames = kClipFrames}, {.path = "puzz47/mc", .on = kEnd}};
constexpr ClipNeed kSlot48[] = {{.path = "puzz48", .frames = kClipFrames}};
constexpr ClipNeed kLock49[] = {
    {.path = "puzz49", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz49/n", .count = 5, .frames = 6, .on = kFirst},
    {.path = "puzz49/mc", .on = kEnd},
    {.path = "lz49", .frames = 2},
};
constexpr ClipNeed kBox50[] = {{.path = "puzz50", .frames = kClipFrames}, {.path = "puzz50/mc", .on = kEnd}};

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
    {.path = "puzz52/mc", .on = kEnd},
    {.path = "puzz52/mc1", .on = kEnd},
};
constexpr ClipNeed kPlace53[] = {{.path = "puzz53", .frames = kClipFrames}};
constexpr ClipNeed kLock55[] = {
    {.path = "puzz55", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz55/n", .count = 4, .frames = 9, .on = kFirst},
    {.path = "puzz55/mc", .on = kEnd},
    {.path = "lz55", .frames = 2},
};
constexpr ClipNeed kBox56[] = {{.path = "puzz56", .frames = kClipFrames}, {.path = "puzz56/mc", .on = kEnd}};

constexpr SceneNeeds kScenes[] = {
    {"zoom34", kBack}, {"zoom34", kCounters34}, {"zoom35", kBack}, {"zoom35", kStick35},
    {"zoom36", kBack}, {"zoom36", kPaper36},    {"zoom37", kBack}, {"zoom37", kLock37},
    {"zoom38", kBack}, {"zoom38", kSocket38},   {"zoom39", kBack}, {"zoom39", kKey39},
    {"zoom40", kBack}, {"zoom40", kLevers40},   {"zoom41", kBack}, {"zoom41", kLock41},
    {"zoom42", kBack}, {"zoom42", kLock42},     {"zoom43", kBack}, {"zoom43", kLever43},
    {"zoom44", kBack}, {"zoom44", kClue}, {"zoom45", kBack},       {"zoom45", kLock45}, {"zoom46", kBack},
    {"zoom46", kGlass46},                       {"zoom47", kBack}, {"zoom47", kBox47},
    {"zoom48", kBack}, {"zoom48", kSlot48},     {"zoom49", kBack}, {"zoom49", kLock49},
    {"zoom50", kBack}, {"zoom50", kBox50},      {"zoom51", kBack}, {"zoom51", kSwap51},
    {"zoom52", kBack}, {"zoom52", kSlide52},    {"zoom53", kBack}, {"zoom53", kPlace53},
    {"zoom54", kBack}, {"zoom54", kClue}, {"zoom55", kBack},       {"zoom55", kLock55}, {"zoom56", kBack},
    {"zoom56", kBox56},
    {"zoom57", kBack}, {"zoom58", kBack}, {"zoom59", kBack}, {"zoom60", kBack}, {"zoom61", kBack},
    {"zoom62", kBack}, {"zoom63", kBack}, {"zoom64", kBack}, {"zoom65", kBack}, {"zoom66", kBack},
    {"zoom67", kBack},
};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsC() { return kScenes; }

}  // namespace wm::levels::level10
