// The truck's stages two frames apart, each stage followed by its transition; the last stage
// stands on the last frame. The click area and hit area f is on every frame, the keys oc on the
// stage that offers them.
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/truck/truck_views.h"

namespace wm::levels::level12 {

namespace {

using kit::ClipNeed;
using kit::SceneNeeds;

constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};
// the cassette player's close-up shows the recorder's key order (level12_clues.cpp)
constexpr ClipNeed kOrder3[] = {{.path = "closeBtn"}, {.path = "clue", .role = kit::ClipRole::Plain}};
// the plate's close-up shows the twin discs' goal
constexpr ClipNeed kPlate7[] = {{.path = "closeBtn"}, {.path = "clue", .role = kit::ClipRole::Plain}};

constexpr ClipNeed kTruck[] = {
    {.path = "downbtn"},
    {.path = "fzoom41_car", .frames = 6, .labels = {"a", "a1", "b", "c", "c1", "d"},
     .labelFrames = {1, 2, 3, 4, 5, 6}},
    {.path = "fzoom41_car/f", .w = 120, .h = 80},
    {.path = "fzoom41_car/oc", .on = {3, 3}},
};
constexpr ClipNeed kKeyHolder[] = {
    {.path = "downbtn"},
    {.path = "fzoom42_carkey", .frames = 5, .labels = {"a", "a1", "b", "b1", "c"},
     .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "fzoom42_carkey/f", .w = 100, .h = 70},
    {.path = "fzoom42_carkey/oc", .on = {5, 5}},
};
constexpr ClipNeed kMoldingCup[] = {
    {.path = "closeBtn"},
    {.path = "finer6_circle"},
    {.path = "finer6_circle/oc1"},
    {.path = "finer6_circle/oc2"},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom41", kTruck},
    {"zoom42", kKeyHolder},
    {"iner3", kOrder3},
    {"iner6", kMoldingCup},
    {"iner7", kPlate7},
};

constexpr const char* kSounds[] = {kSlide};

}  // namespace

std::span<const SceneNeeds> truckSceneNeeds() { return kScenes; }
std::span<const char* const> truckSounds() { return kSounds; }

}  // namespace wm::levels::level12
