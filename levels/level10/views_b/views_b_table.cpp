// The scene handlers of "zoom16" to "zoom33".
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/views_b/handlers.h"

namespace wm::levels::level10 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"zoom16", zoom16Handler},              {"zoom17", zoom17Handler},
    {"zoom18", zoom18Handler},              {"zoom19", nullptr, enterStatefulViewB},
    {"zoom20", zoom20Handler},              {"zoom21", zoom21Handler},
    {"zoom22", nullptr, enterStatefulViewB}, {"zoom23", zoom23Handler},
    {"zoom24", zoom24Handler},              {"zoom25", nullptr, enterVisitView},
    {"zoom26", nullptr, enterVisitView},    {"zoom27", nullptr, enterVisitView},
    {"zoom28", nullptr, enterVisitView},    {"zoom29", nullptr, enterVisitView},
    {"zoom30", zoom30Handler},              {"zoom31", nullptr, enterVisitView},
    {"zoom32", nullptr, enterStatefulViewB}, {"zoom33", nullptr, enterStatefulViewB},
};

}  // namespace

std::span<const SceneEntry> viewScenesB() { return kScenes; }

}  // namespace wm::levels::level10
