// Stateful clips wait on frame 1 and end on their last frame, where the items inside (mc, mc1)
// lie; openers play from "a1" on frame 2. Dials rest on frames 1 to one short of their count.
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
// could not be reached.
constexpr ClipNeed kPanel[] = {
    {.path = "puzz45", .frames = kOpenerFrames},
    {.path = "puzz45/A", .count = 9, .on = kFirst, .w = 30, .h = 30},
    {.path = "puzz45/n1", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n2", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n3", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n4", .frames = 9, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n5", .frames = 9, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n6", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n7", .frames = 9, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n8", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n9", .frames = 9, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n10", .frames = 5, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n11", .frames = 9, .on = kFirst, .w = 24, .h = 24},
    {.path = "puzz45/n12", .frames = 9, .on = kFirst, .w = 24, .h = 24},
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

// --- dial locks: dials n1 ... on frame 1, opened from "a1"; the confirm button shows frame 2 once
// opened
constexpr ClipNeed kLock47[] = {{.path = "puzz47/mc", .on = kEnd}};
constexpr ClipNeed kLock49[] = {
    {.path = "puzz49/mc", .on = kEnd},
    {.path = "puzz49/mc1", .on = kEnd},
};
constexpr ClipNeed kLock52[] = {{.path = "puzz52/mc", .on = kEnd}};
constexpr ClipNeed kLock54[] = {{.path = "puzz54/mc", .on = kEnd}};
constexpr ClipNeed kLock55[] = {
    {.path = "puzz55/mc", .on = kEnd},
    {.path = "puzz55/mc1", .on = kEnd},
};

// --- drop targets: the item goes in over frames 2 to the last
constexpr ClipNeed kTarget48[] = {{.path = "puzz48", .frames = 3}, {.path = "puzz48/mc", .on = kEnd}};
constexpr ClipNeed kTarget50[] = {{.path = "puzz50", .frames = 3}};
constexpr ClipNeed kTarget51[] = {{.path = "puzz51", .frames = 3}, {.path = "puzz51/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kTarget53[] = {{.path = "puzz53", .frames = 3}, {.path = "puzz53/mc", .on = kEnd}};

// --- click-to-open clips
constexpr ClipNeed kOpener57[] = {{.path = "puzz57", .frames = kOpenerFrames, .labels = {"a1"}, .labelFrames = {2}},
                                  {.path = "puzz57/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kOpener58[] = {
    {.path = "puzz58", .frames = kOpenerFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz58/mc", .on = kEnd},
};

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
    {"zoom45", kBack}, {"zoom45", kPanel},
    {"zoom46", kBack}, {"zoom46", kFloppyLock},
    {"zoom47", kBack}, {"zoom47", kLock47},
    {"zoom48", kBack}, {"zoom48", kTarget48},
    {"zoom49", kBack}, {"zoom49", kLock49},
    {"zoom50", kBack}, {"zoom50", kTarget50},
    {"zoom51", kBack}, {"zoom51", kTarget51},
    {"zoom52", kBack}, {"zoom52", kLock52},
    {"zoom53", kBack}, {"zoom53", kTarget53},
    {"zoom54", kBack}, {"zoom54", kLock54},
    {"zoom55", kBack}, {"zoom55", kLock55},
    {"zoom56", kBack}, {"zoom56", kBench56},
    {"zoom57", kBack}, {"zoom57", kOpener57},
    {"zoom58", kBack}, {"zoom58", kOpener58},
    {"zoom59", kBack}, {"zoom59", kTiles},
    {"zoom60", kBack}, {"zoom60", kBench60},
};

// The dial click is the kit's own; the opening sound and the click-to-open sound come from here.
constexpr const char* kSounds[] = {"bankslide", "bankclick"};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsC() {
    static const std::vector<kit::SceneNeeds> scenes = withLocks(kScenes);
    return scenes;
}
std::span<const char* const> viewSoundsC() { return kSounds; }

}  // namespace wm::levels::level02
