// What "zoom45" to "zoom60" need beside what their rows and locks say. Dials rest on frames 1 to
// one short of their count.
// The benches and the floppy lock stop at their stages, two frames apart.
#include "levels/level02/views/c/views_c_needs.h"
#include "levels/level02/common/need_parts.h"

namespace wm::levels::level02 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::FrameSpan;
using kit::kLastFrame;
using kit::SceneNeeds;

// --- zoom45: nine buttons and twelve dials on frame 1. The dials that the answer ties together
// (n1, n2, n3, n6, n8, n10) show four frames, the others eight: with all of one length the answer
// could not be reached (each replaces its place in the twelve).
constexpr ClipNeed kPanel[] = {
    {.path = "puzz45", .frames = kOpenerFrames},
    {.path = "puzz45/A", .count = 9, .on = kFirst, .w = 30, .h = 30},
    {.path = "puzz45/n", .count = 12, .frames = 9, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n1", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n2", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n3", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n6", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n8", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n10", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/skip_btn", .on = kFirst},
    {.path = "puzz45/mc", .on = kEnd},
};

// --- zoom46: the disk goes in from "a1" to "a2", where the seven dials and ok wait; the lock
// opens on to "a3".
constexpr ClipNeed kFloppyLock[] = {
    {.path = "puzz46", .frames = 5, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 3, 5}},
    {.path = "puzz46/n", .count = 7, .frames = 6, .on = {3, 3}, .w = 30, .h = 30},
    {.path = "puzz46/ok", .frames = 2, .on = {3, 3}},
};

// --- the clues that lie in a drop target and a click-to-open clip
constexpr std::pair<const char*, const char*> kCluesInside[] = {{"zoom51", "puzz51/clue"}, {"zoom57", "puzz57/clue"}};

// --- the benches: a stage every other frame, the hand print at "a5", the finger print at "a3"
// and the click-to-open hit at "a4"
constexpr ClipNeed kBench56[] = {
    {.path = "puzz56", .frames = 9, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9}},
    {.path = "puzz56/mc", .on = {9, 9}},
};
constexpr ClipNeed kBench60[] = {
    {.path = "puzz60", .frames = 9, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9}},
    {.path = "puzz60/mc", .on = {5, 5}},
    {.path = "puzz60/hit", .on = {7, 7}},
};

// --- zoom59: fourteen tiles of fourteen pictures on frame 1
constexpr ClipNeed kTiles[] = {
    {.path = "puzz59", .frames = kOpenerFrames},
    {.path = "puzz59/i", .count = 14, .frames = 14, .on = kFirst, .w = 36, .h = 36},
    {.path = "puzz59/skip_btn", .on = kFirst},
    {.path = "puzz59/mc", .on = kEnd},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom45", kPanel}, {"zoom46", kFloppyLock}, {"zoom56", kBench56}, {"zoom59", kTiles}, {"zoom60", kBench60},
};

// The dial click is the kit's own; the opening sound and the click-to-open sound come from here.
constexpr const char* kSounds[] = {"bankslide", "bankclick"};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsC() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(
        {.scenes = viewScenesC(), .clips = {clipsC()}, .dropFrames = 3, .cluesInside = kCluesInside},
        kScenes);
    return scenes;
}
std::span<const char* const> viewSoundsC() { return kSounds; }

}  // namespace wm::levels::level02
