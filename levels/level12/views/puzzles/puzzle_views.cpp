// The close views of the three puzzles, and what their clips need of the package.
#include "levels/level12/game_mc12.h"
#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "levels/level12/scenes/scene_table.h"
#include "levels/level12/views/view_needs.h"

namespace wm::levels::level12 {

namespace {

using namespace need_parts;

using kit::ClipNeed;

// clang-format off
constexpr kit::BoundView<GameMc12> kViews[] = {
    {.view = "zoom12", .back = "main2", .clip = "fzoom12_rotpuz", .bind = [](GameMc12& g, const rt::ClipPtr& c) { g.puzzles.ring.bind(c); }},
    {.view = "zoom22", .back = "main3", .clip = "fzoom22_swap",   .bind = [](GameMc12& g, const rt::ClipPtr& c) { g.puzzles.wheels.bind(c); }},
    {.view = "zoom33", .back = "main4", .clip = "twopuz",         .bind = [](GameMc12& g, const rt::ClipPtr& c) { g.puzzles.discs.bind(c); }},
};
// clang-format on
void puzzleView(GameMc12& g, const char* label) { kit::enterBoundView(g, kViews, label); }

// Each label needs a row of the same view name in kViews, since puzzleView passes on nothing but
// the label to pick the clip and its binding.
constexpr SceneEntry kScenes[] = {{"zoom12", nullptr, puzzleView}, {"zoom22", nullptr, puzzleView}, {"zoom33", nullptr, puzzleView}};

// Frame 1 is the puzzle, frames 2 on its solved animation, the reward on the last.
constexpr ClipNeed kRing[] = {
    {.path = "fzoom12_rotpuz", .frames = 4},
    {.path = "fzoom12_rotpuz/m", .count = 25, .frames = 4, .on = kFirst, .w = 44, .h = 44},
    {.path = "fzoom12_rotpuz/skip_btn", .on = kFirst},
    {.path = "fzoom12_rotpuz/oc", .on = kEnd},
};
// Each arm rests at "s1", lands its piece at "c1", rests at "s2", lands at "c2" and ends at "s3".
constexpr ClipNeed kWheels[] = {
    {.path = "fzoom22_swap", .frames = 4},
    {.path = "fzoom22_swap/i", .count = 20, .frames = 5, .on = kFirst, .w = 44, .h = 44},
    {.path = "fzoom22_swap/S", .count = 5, .on = kFirst, .w = 44, .h = 44},
    {.path = "fzoom22_swap/a", .count = 5, .frames = 5, .labels = {"s1", "c1", "s2", "c2", "s3"},
     .labelFrames = {1, 2, 3, 4, 5}, .on = kFirst, .w = 44, .h = 44},
    {.path = "fzoom22_swap/a1/mc", .frames = 5},
    {.path = "fzoom22_swap/a2/mc", .frames = 5},
    {.path = "fzoom22_swap/a3/mc", .frames = 5},
    {.path = "fzoom22_swap/a4/mc", .frames = 5},
    {.path = "fzoom22_swap/a5/mc", .frames = 5},
    {.path = "fzoom22_swap/skip_btn", .on = kFirst},
    {.path = "fzoom22_swap/oc", .on = kEnd},
};
// Paths follow the names TwinDiscsClip builds: "M" and the disc's number, then "R" and the same
// number inside it, so the turn buttons need a row each while a1 to a12 share a counted one. s1
// and s2 rest on frame 1 and play from frame 2, so one frame would not do. Their mc has 8 frames
// like the places, because transfer() shows on it the picture number read from a place: picture 5
// leaving disc 1 puts the mc of s1 on frame 5.
constexpr ClipNeed kDiscs[] = {
    {.path = "twopuz", .frames = 4},
    {.path = "twopuz/M1", .on = kFirst},
    {.path = "twopuz/M1/a", .count = 12, .frames = 8, .w = 44, .h = 44},
    {.path = "twopuz/M1/R1", .w = 44, .h = 44},
    {.path = "twopuz/M2", .on = kFirst},
    {.path = "twopuz/M2/a", .count = 12, .frames = 8, .w = 44, .h = 44},
    {.path = "twopuz/M2/R2", .w = 44, .h = 44},
    {.path = "twopuz/s1", .frames = 4, .on = kFirst},
    {.path = "twopuz/s1/mc", .frames = 8},
    {.path = "twopuz/s2", .frames = 4, .on = kFirst},
    {.path = "twopuz/s2/mc", .frames = 8},
    {.path = "twopuz/swapmc", .on = kFirst, .w = 60, .h = 44},
    {.path = "twopuz/skip_btn", .on = kFirst},
    {.path = "twopuz/oc", .on = kEnd},
};

// Labels must repeat those of kScenes: groupNeeds appends these rows unchecked, so a mistyped
// label would ask for clips in a scene this group does not have.
constexpr kit::SceneNeeds kNeeds[] = {{"zoom12", kRing}, {"zoom22", kWheels}, {"zoom33", kDiscs}};

}  // namespace

std::span<const SceneEntry> puzzleScenes() { return kScenes; }
std::span<const kit::BoundView<GameMc12>> puzzleViews() { return kViews; }
// Holds two entries a scene, not merged: first the three back buttons, then the three rows of
// kNeeds, six in all. The middle argument is empty because no pickup, stateful or staged rows
// belong to this group.
std::span<const kit::SceneNeeds> puzzleSceneNeeds() {
    // Static, so the list is built on the first call and the returned span stays valid after it.
    static const std::vector<kit::SceneNeeds> scenes = need_parts::groupNeeds(puzzleScenes(), {}, kNeeds);
    return scenes;
}
std::span<const char* const> puzzleSounds() { return {}; }

}  // namespace wm::levels::level12
