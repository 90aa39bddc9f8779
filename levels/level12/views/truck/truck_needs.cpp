// The truck's stages one frame a label, each stage followed by its transition; the last stage
// stands on the last frame. The click area and hit area f is on every frame, the keys oc on the
// stage that offers them. The rows give the rest.
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/truck/truck_views.h"
#include "levels/level12/views/view_needs.h"

namespace wm::levels::level12 {

namespace {

using kit::ClipNeed;
using kit::SceneNeeds;

// the cassette player's close-up shows the recorder's key order, the plate's the twin discs' goal
// (level12_clues.cpp)
constexpr ClipNeed kClue[] = {{.path = "clue", .role = kit::ClipRole::Plain}};

// the first key is taken at "b": no transition after it
constexpr ClipNeed kTruck[] = {
    {.path = "fzoom41_car", .frames = 6, .labels = {"a", "a1", "b", "c", "c1", "d"},
     .labelFrames = {1, 2, 3, 4, 5, 6}},
    {.path = "fzoom41_car/f", .w = 120, .h = 80},
};
constexpr ClipNeed kKeyHolder[] = {{.path = "fzoom42_carkey/f", .w = 100, .h = 70}};

constexpr SceneNeeds kScenes[] = {
    {"zoom41", kTruck},
    {"zoom42", kKeyHolder},
    {"iner3", kClue},
    {"iner7", kClue},
};

constexpr const char* kSounds[] = {kSlide};

}  // namespace

std::span<const SceneNeeds> truckSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = need_parts::groupNeeds(
        truckScenes(),
        {kit::pickupNeeds(truckPickups(), {}, {}), kit::stagedNeeds(truckStaged(), {.hitArea = ClipNeed{.path = "f"}})},
        kScenes);
    return scenes;
}
std::span<const char* const> truckSounds() { return kSounds; }

}  // namespace wm::levels::level12
