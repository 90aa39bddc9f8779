// What the close views without content need of the package: their back arrow.
#include "levels/level06/scenes/scene_needs.h"

namespace wm::levels::level06 {

namespace {

constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom17", kBack}, {"zoom23", kBack}, {"zoom42", kBack}, {"zoom59", kBack}, {"zoom60", kBack},
    {"zoom61", kBack}, {"zoom62", kBack}, {"zoom63", kBack}, {"zoom64", kBack}, {"zoom65", kBack},
    {"zoom66", kBack}, {"zoom67", kBack},
};

}  // namespace

std::span<const kit::SceneNeeds> emptyViewNeeds() { return kNeeds; }

}  // namespace wm::levels::level06
