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

// A view that only shows a clue: the picture, in words.
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};

// The clues that lie in opened clips (zoom22's: that of "zoom10").
constexpr std::pair<const char*, const char*> kCluesInside[] = {
    {"zoom4", "puzz4/clue"}, {"zoom15", "puzz15/clue"}, {"zoom17", "puzz17/clue"}, {"zoom22", "puzz22/clue"}};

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

// Frame 1 the coin socket, frame 2 the tile swap of twelve places, frames 3 to 5 its solved
// animation. The first four places are the coin places too and stand on both frames (a later need
// at the same path replaces the earlier in place).
constexpr ClipNeed kCoinSocket[] = {
    {.path = "puzz19", .frames = 5, .w = 360, .h = 120},
    {.path = "puzz19/i", .count = 12, .frames = 5, .on = {2, 2}, .w = kPlace, .h = kPlace},
    {.path = "puzz19/i", .count = 4, .frames = 5, .on = {1, 2}, .w = kPlace, .h = kPlace},
    {.path = "puzz19/mc", .on = kEnd},
};

// Below the wide ring puzzle.
constexpr ClipNeed kBackBelowRings[] = {{.path = "downbtn", .x = 340, .y = 274}};

constexpr SceneNeeds kScenes[] = {
    {"zoom1", kCabinet},      {"zoom2", kClue},  {"zoom6", kBackBelowRings}, {"zoom6", kRings},
    {"zoom7", kCoinHolder},   {"zoom11", kSlidingTiles}, {"zoom13", kClue},  {"zoom19", kCoinSocket},
};

constexpr const char* kSounds[] = {"bankclick", "bankslide", "bankitemcollect"};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeedsA() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(
        {.scenes = viewScenesA(), .clips = {openedClipsA()}, .lockFrames = kLockFrames, .cluesInside = kCluesInside},
        kScenes);
    return scenes;
}
std::span<const char* const> viewSoundsA() { return kSounds; }

}  // namespace wm::levels::level02
