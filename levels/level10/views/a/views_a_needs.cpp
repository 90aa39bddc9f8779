// Stateful clips wait on frame 1 and play from "a1" (frame 2) to their last frame, where the item
// they give lies in their child mc.
#include "levels/level10/views/a/views_a_needs.h"

#include "levels/level10/common/need_parts.h"

namespace wm::levels::level10 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

constexpr int kLockFrames = 4;
constexpr double kPlace = 20;

// Dials rest on frames 1 to T - 1: one frame more than the highest answer on them.
constexpr ClipNeed kLock1[] = {
    {.path = "puzz1", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz1/n", .count = 5, .frames = 7, .on = kFirst},
    {.path = "puzz1/mc", .on = kEnd},
    {.path = "lz1", .frames = 2},
};
constexpr ClipNeed kLock4[] = {
    {.path = "puzz4", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz4/n", .count = 4, .frames = 5, .on = kFirst},
    {.path = "puzz4/mc", .on = kEnd},
    {.path = "lz4", .frames = 2},
};
constexpr ClipNeed kLock10[] = {
    {.path = "puzz10", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz10/n", .count = 4, .frames = 10, .on = kFirst},
    {.path = "puzz10/mc", .on = kEnd},
    {.path = "lz10", .frames = 2},
};
constexpr ClipNeed kLock12[] = {
    {.path = "puzz12", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz12/n", .count = 5, .frames = 7, .on = kFirst},
    {.path = "puzz12/mc", .on = kEnd},
    {.path = "lz12", .frames = 2},
};
constexpr ClipNeed kLock13[] = {
    {.path = "puzz13", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz13/n", .count = 4, .frames = 5, .on = kFirst},
    {.path = "puzz13/mc", .on = kEnd},
    {.path = "lz13", .frames = 2},
};

// Twelve tiles of twelve pictures on a ring, three buttons, the skip; the chisel once solved.
constexpr ClipNeed kRing2[] = {
    {.path = "puzz2", .frames = kClipFrames, .w = 260, .h = 200},
    {.path = "puzz2/i", .count = 12, .frames = 12, .on = kFirst, .w = kPlace, .h = kPlace},
    {.path = "puzz2/n", .count = 3, .on = kFirst},
    {.path = "puzz2/skip_btn", .on = kFirst},
    {.path = "puzz2/mc", .on = kEnd},
};

// Drop targets, played from frame 2.
constexpr ClipNeed kChiselSlot3[] = {{.path = "puzz3", .frames = kClipFrames}};
constexpr ClipNeed kScrewBox6[] = {{.path = "puzz6", .frames = kClipFrames}, {.path = "puzz6/mc", .on = kEnd}};
constexpr ClipNeed kRemoteSlot11[] = {{.path = "puzz11", .frames = kClipFrames}};
constexpr ClipNeed kKeyBox14[] = {
    {.path = "puzz14", .frames = kClipFrames},
    {.path = "puzz14/mc", .on = kEnd},
    {.path = "puzz14/mc1", .on = kEnd},
};
constexpr ClipNeed kScrewdriver5[] = {{.path = "puzz5"}};

// Frame 1 the coin socket, frame 2 the door's ten-dial lock, opened from "a1" to the last frame.
constexpr ClipNeed kSocket7[] = {
    {.path = "puzz7", .frames = 5, .labels = {"a1"}, .labelFrames = {3}, .w = 300, .h = 140},
    {.path = "puzz7/i", .count = 3, .on = kFirst, .w = kPlace, .h = kPlace},
    {.path = "puzz7/n", .count = 10, .frames = 5, .on = {2, 2}},
    {.path = "lz7", .frames = 2},
};

// Two tap buttons; the remote once they have spelt the answer.
constexpr ClipNeed kTaps9[] = {
    {.path = "puzz9", .frames = kClipFrames},
    NUMBERED("puzz9/n", 1, .on = kFirst), NUMBERED("puzz9/n", 2, .on = kFirst),
    {.path = "puzz9/mc", .on = kEnd},
};

// Shut with its click child h1; opened to "a2" (frame 5), where the battery goes; then to "a3",
// the last frame, with the arrow and its button.
constexpr ClipNeed kArrow15[] = {
    {.path = "puzz15", .frames = 7, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 5, 7}},
    {.path = "puzz15/h1", .on = kFirst},
    {.path = "puzz15/arrow1", .frames = 6, .on = kEnd},
    {.path = "puzz15/btn", .on = kEnd, .role = kit::ClipRole::Button, .words = "Turn the arrow"},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom1", kBack},   {"zoom1", kLock1},         {"zoom2", kBack},   {"zoom2", kRing2},
    {"zoom3", kBack},   {"zoom3", kChiselSlot3},   {"zoom4", kBack},   {"zoom4", kLock4},
    {"zoom5", kBack},   {"zoom5", kScrewdriver5},  {"zoom6", kBack},   {"zoom6", kScrewBox6},
    {"zoom7", kBack},   {"zoom7", kSocket7},       {"zoom8", kBack},  {"zoom8", kClue},   {"zoom9", kBack},
    {"zoom9", kTaps9},  {"zoom10", kBack},         {"zoom10", kLock10}, {"zoom11", kBack},
    {"zoom11", kRemoteSlot11},                     {"zoom12", kBack},  {"zoom12", kLock12},
    {"zoom13", kBack},  {"zoom13", kLock13},       {"zoom14", kBack},  {"zoom14", kKeyBox14},
    {"zoom15", kBack},  {"zoom15", kArrow15},
};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsA() { return kScenes; }

}  // namespace wm::levels::level10
