// As in the first close views: clips opened by a drop wait at "a" and play from "a1" to their
// last frame, where the items inside lie; staged clips stand one frame a label, their click and
// hit areas f and g on every frame. The rows give the rest.
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/b/views_b.h"
#include "levels/level12/views/view_needs.h"

namespace wm::levels::level12 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

// their hit area only on the first frame
constexpr kit::StatefulArt kDroppedArt{
    .clip = ClipNeed{.frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    .reward = {.on = kEnd},
    .only = kit::Opens::ByDrop,
    .hitArea = ClipNeed{.path = "f", .on = kFirst, .w = 90, .h = 70},
};

// zoom34 holds nothing but the clue of zoom35's drawer (level12_clues.cpp)
constexpr ClipNeed kClue34[] = {{.path = "clue", .role = kit::ClipRole::Plain}};

// the levers are pulled at "b", which plays on from "b1" once both are at their end
constexpr ClipNeed kLevers[] = {
    {.path = "fzoom27_movep", .frames = 5, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "fzoom27_movep/f", .on = kFirst, .w = 90, .h = 60},
    {.path = "fzoom27_movep/a1", .frames = 8, .on = {3, 3}, .w = 50, .h = 50},
    {.path = "fzoom27_movep/a2", .frames = 8, .on = {3, 3}, .w = 50, .h = 50},
};
constexpr ClipNeed kPlayer[] = {
    {.path = "fzoom36_player/f", .w = 90, .h = 60},
    {.path = "fzoom36_player/g", .on = {7, 7}, .w = 60, .h = 50},
};
constexpr ClipNeed kBricks[] = {{.path = "fzoom38_bricks/puz", .on = kFirst, .w = 80, .h = 60}};
constexpr ClipNeed kMirror[] = {{.path = "finer2_mirror/f", .on = kFirst, .w = 90, .h = 70}};
constexpr ClipNeed kTorch[] = {{.path = "finer9_torch", .frames = 4}};  // it only plays

constexpr SceneNeeds kScenes[] = {
    {"zoom27", kLevers}, {"zoom34", kClue34}, {"zoom36", kPlayer}, {"zoom38", kBricks},
    {"iner2", kMirror},  {"iner9", kTorch},
};

constexpr const char* kSounds[] = {kSlide};

}  // namespace

std::span<const SceneNeeds> viewSceneNeedsB() {
    static const std::vector<SceneNeeds> scenes = viewGroupNeeds(
        viewScenesB(), {pickupsB(), statefulClipsB().rows, stagedClipsB().rows}, kDroppedArt, kScenes);
    return scenes;
}
std::span<const char* const> viewSoundsB() { return kSounds; }

}  // namespace wm::levels::level12
