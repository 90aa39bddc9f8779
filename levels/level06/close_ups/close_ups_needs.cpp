// What the item close-ups need of the package beside their rows' clips and close buttons: the
// papers that are only art (their words say what they show).
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_needs.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;

constexpr kit::ClipNeed kPaper[] = {{.path = "paper", .w = 420, .h = 120, .role = kit::ClipRole::Plain}};

constexpr kit::SceneNeeds kNeeds[] = {{"iner4", kPaper}, {"iner5", kPaper}, {"iner6", kPaper}, {"iner8", kPaper}};

}  // namespace

std::span<const kit::SceneNeeds> closeUpNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(closeUpRows(), kNeeds);
    return scenes;
}

}  // namespace wm::levels::level06
