// Clips opened by a drop wait at "a" on frame 1 and play from "a1" on frame 2 to their last frame,
// where the item inside (oc) lies; their hit area f is on every frame. Staged clips stand one
// frame a label. The rows give the rest.
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/a/views_a.h"
#include "levels/level12/views/view_needs.h"

namespace wm::levels::level12 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

constexpr kit::StatefulArt kDroppedArt{
    .clip = ClipNeed{.frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}, .w = 200, .h = 140},
    .reward = {.on = kEnd},
    .only = kit::Opens::ByDrop,
    .hitArea = ClipNeed{.path = "f"},
};

// Longer than the rows' art: the scraper comes back at 12, the hammer at 26.
constexpr ClipNeed kPhoto[] = {
    {.path = "fzoom9_photo", .frames = 14, .labels = {"a", "a1"}, .labelFrames = {1, 2}, .w = 200, .h = 140},
};
constexpr ClipNeed kFishTank[] = {
    {.path = "fzoom16_fishtank", .frames = 28, .labels = {"a", "a1"}, .labelFrames = {1, 2}, .w = 200, .h = 140},
};
constexpr ClipNeed kKeyhole[] = {
    {.path = "fzoom15_keyhole", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fzoom15_keyhole/f", .w = 90, .h = 70},
};
// the cup's lock shows at "b", once puz is clicked
constexpr ClipNeed kCup11[] = {{.path = "fzoom11_cup1/puz", .on = kFirst, .w = 80, .h = 60}};

// --- the small puzzles
constexpr ClipNeed kPaper[] = {
    {.path = "fzoom6_paperanim", .frames = 2},
    {.path = "fzoom6_paperanim/m", .count = 4, .on = kFirst, .w = 50, .h = 50},
    {.path = "fzoom6_paperanim/i", .count = 4, .frames = 4, .on = kFirst, .w = 30, .h = 30},
};
constexpr ClipNeed kSocket[] = {
    {.path = "fzoom23_symbolhit", .frames = 4},
    {.path = "fzoom23_symbolhit/i", .count = 4, .frames = 3, .on = kFirst, .w = 40, .h = 40},
    {.path = "fzoom23_symbolhit/oc", .on = kEnd},
};
constexpr ClipNeed kRecorder[] = {
    {.path = "fzoom24_taperecord", .frames = 4, .labels = {"a", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "fzoom24_taperecord/wire", .frames = 2, .on = kFirst},
    {.path = "fzoom24_taperecord/f", .on = {2, 2}, .w = 90, .h = 60},
    {.path = "fzoom24_taperecord/chesld", .frames = 5, .on = kEnd},
    {.path = "fzoom24_taperecord/S", .count = 7, .frames = 2, .on = kEnd, .w = 34, .h = 34},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom6", kPaper},    {"zoom9", kPhoto},     {"zoom11", kCup11},  {"zoom15", kKeyhole},
    {"zoom16", kFishTank}, {"zoom23", kSocket},  {"zoom24", kRecorder},
};

constexpr const char* kSounds[] = {kSlide};

}  // namespace

std::span<const SceneNeeds> viewSceneNeedsA() {
    static const std::vector<SceneNeeds> scenes = viewGroupNeeds(
        viewScenesA(), {pickupsA(), statefulClipsA().rows, stagedClipsA().rows}, kDroppedArt, kScenes);
    return scenes;
}
std::span<const char* const> viewSoundsA() { return kSounds; }

}  // namespace wm::levels::level12
