// Stateful clips wait on frame 1 and play from "a1" (frame 2) to their last frame, where the item
// they give lies in their child mc.
#include "levels/level02/views/a/views_a_needs.h"
#include "levels/level02/common/need_parts.h"

namespace wm::levels::level02 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr int kClipFrames = 4;
constexpr int kLockFrames = 6;
constexpr FrameSpan kShut{1, 1};
constexpr double kPlace = 16;  // the puzzles' places, small enough for forty to a clip

// Closed at "a1", the first step done at "a2", the second at "a3", its last frame.
constexpr ClipNeed kCabinet[] = {
    {.path = "puzz1", .frames = 7, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 4, 7}, .w = 100, .h = 80},
    {.path = "puzz1/hit", .on = {4, 4}, .x = 30, .y = 20},
};

// Dials rest on frames 1 to T - 1: one frame more than the highest answer on them.
constexpr ClipNeed kLock3[] = {{.path = "puzz3/mc", .on = kEnd}};
constexpr ClipNeed kLock5[] = {{.path = "puzz5/mc", .on = kEnd}};
constexpr ClipNeed kLock10[] = {{.path = "puzz10/mc", .on = kEnd}};
constexpr ClipNeed kLock14[] = {{.path = "puzz14/mc", .on = kEnd}};
constexpr ClipNeed kLock16[] = {{.path = "puzz16/mc", .on = kEnd}};
constexpr ClipNeed kLock18[] = {{.path = "puzz18/mc", .on = kEnd}};
// Its confirm button is its own child hit.
constexpr ClipNeed kLock22[] = {
    {.path = "puzz22/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain},  // opened: the clue of "zoom10"
};

// A view that only shows a clue: the picture, in words.
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};

// Click-to-open clips.
constexpr ClipNeed kBox4[] = {{.path = "puzz4", .frames = kClipFrames, .labels = {"a1"}, .labelFrames = {2}},
                              {.path = "puzz4/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kBox9[] = {
    {.path = "puzz9", .frames = kClipFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz9/mc", .on = kEnd},
};
constexpr ClipNeed kBox17[] = {{.path = "puzz17", .frames = kClipFrames, .labels = {"a1"}, .labelFrames = {2}},
                               {.path = "puzz17/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kBox20[] = {
    {.path = "puzz20", .frames = kClipFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz20/hit", .on = kShut},
    {.path = "puzz20/mc", .on = kEnd},
};

// Drop targets, played from frame 2.
constexpr ClipNeed kKeySlot8[] = {{.path = "puzz8", .frames = kClipFrames}};
constexpr ClipNeed kKeySlot12[] = {{.path = "puzz12", .frames = kClipFrames}, {.path = "puzz12/mc", .on = kEnd}};
constexpr ClipNeed kRodSlot15[] = {{.path = "puzz15", .frames = kClipFrames},
                                   {.path = "puzz15/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kCardSlot21[] = {{.path = "puzz21", .frames = kClipFrames}};

// Three coin places that play their filling; the key on the opened holder's last frame.
constexpr ClipNeed kCoinHolder[] = {
    {.path = "puzz7", .frames = kClipFrames, .w = 160, .h = 80},
    {.path = "puzz7/c", .count = 3, .frames = 3, .on = kShut},
    {.path = "puzz7/mc", .on = kEnd},
};

// Forty places of three pictures, three ring buttons named by their rings, the skip button; the
// coin once it opened.
constexpr ClipNeed kRings[] = {
    {.path = "puzz6", .frames = kClipFrames, .x = 36, .y = 56, .w = 760},  // wide enough for its goal's lines, its goal clear of the scene's title
    {.path = "puzz6/i", .count = 40, .frames = 3, .on = kShut, .w = kPlace, .h = kPlace},
    {.path = "puzz6/n1", .on = kShut, .w = 60, .words = "Ring 1"},
    {.path = "puzz6/n2", .on = kShut, .w = 60, .words = "Ring 2"},
    {.path = "puzz6/n3", .on = kShut, .w = 60, .words = "Ring 3"},
    {.path = "puzz6/skip_btn", .on = kShut},
    {.path = "puzz6/mc", .on = kEnd},
};

// Seventeen places: empty, or a tile of two kinds.
constexpr ClipNeed kSlidingTiles[] = {
    {.path = "puzz11", .frames = kClipFrames},
    {.path = "puzz11/i", .count = 17, .frames = 3, .on = kShut, .w = kPlace, .h = kPlace},
    {.path = "puzz11/mc", .on = kEnd},
};

// Frame 1 the coin socket, frame 2 the tile swap, frames 3 to 5 its solved animation. The first
// four places are the coin places too and stand on both frames; the other eight on frame 2 only.
constexpr FrameSpan kSwap{2, 2};
constexpr ClipNeed kCoinSocket[] = {
    {.path = "puzz19", .frames = 5, .w = 360, .h = 120},
    {.path = "puzz19/i", .count = 4, .frames = 5, .on = {1, 2}, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i5", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i6", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i7", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i8", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i9", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i10", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i11", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i12", .frames = 5, .on = kSwap, .w = kPlace, .h = kPlace},
    {.path = "puzz19/mc", .on = kEnd},
};

// Below the wide ring puzzle.
constexpr ClipNeed kBackBelowRings[] = {{.path = "downbtn", .x = 340, .y = 274}};

constexpr SceneNeeds kScenes[] = {
    {"zoom1", kBack},  {"zoom1", kCabinet},     {"zoom2", kBack}, {"zoom2", kClue},  {"zoom3", kBack},  {"zoom3", kLock3},
    {"zoom4", kBack},  {"zoom4", kBox4},        {"zoom5", kBack},  {"zoom5", kLock5}, {"zoom6", kBackBelowRings},
    {"zoom6", kRings}, {"zoom7", kBack},        {"zoom7", kCoinHolder},               {"zoom8", kBack},
    {"zoom8", kKeySlot8},                       {"zoom9", kBack},  {"zoom9", kBox9},  {"zoom10", kBack},
    {"zoom10", kLock10},                        {"zoom11", kBack}, {"zoom11", kSlidingTiles},
    {"zoom12", kBack}, {"zoom12", kKeySlot12},  {"zoom13", kBack}, {"zoom13", kClue}, {"zoom14", kBack}, {"zoom14", kLock14},
    {"zoom15", kBack}, {"zoom15", kRodSlot15},  {"zoom16", kBack}, {"zoom16", kLock16},
    {"zoom17", kBack}, {"zoom17", kBox17},      {"zoom18", kBack}, {"zoom18", kLock18},
    {"zoom19", kBack}, {"zoom19", kCoinSocket}, {"zoom20", kBack}, {"zoom20", kBox20},
    {"zoom21", kBack}, {"zoom21", kCardSlot21}, {"zoom22", kBack}, {"zoom22", kLock22},
};

constexpr const char* kSounds[] = {"bankclick", "bankslide", "bankitemcollect"};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsA() {
    static const std::vector<kit::SceneNeeds> scenes = withLocks(kScenes, kLockFrames);
    return scenes;
}
std::span<const char* const> viewSoundsA() { return kSounds; }

}  // namespace wm::levels::level02
