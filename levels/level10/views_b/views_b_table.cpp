// The scene handlers of "zoom16" to "zoom33".
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/views_b/handlers.h"

namespace wm::levels::level10 {

namespace {

// A row fills either the second field, a handler that takes only the game, or the third, one that
// also gets the view's name. The shared functions need that name: enterStatefulViewB looks up its
// row by it, and enterVisitView uses it to choose the flag to set.
constexpr SceneEntry kScenes[] = {
    {"zoom16", zoom16Handler},               {"zoom17", nullptr, enterStatefulViewB},
    {"zoom18", zoom18Handler},               {"zoom19", nullptr, enterStatefulViewB},
    {"zoom20", nullptr, enterStatefulViewB}, {"zoom21", nullptr, enterStatefulViewB},
    {"zoom22", nullptr, enterStatefulViewB}, {"zoom23", nullptr, enterStatefulViewB},
    {"zoom24", nullptr, enterStatefulViewB}, {"zoom25", nullptr, enterVisitView},
    {"zoom26", nullptr, enterVisitView},     {"zoom27", nullptr, enterVisitView},
    {"zoom28", nullptr, enterVisitView},     {"zoom29", nullptr, enterVisitView},
    {"zoom30", nullptr, enterStatefulViewB}, {"zoom31", nullptr, enterVisitView},
    {"zoom32", nullptr, enterStatefulViewB}, {"zoom33", nullptr, enterStatefulViewB},
};

}  // namespace

// The span points straight at the constexpr array, so it stays valid for the whole run.
std::span<const SceneEntry> viewScenesB() { return kScenes; }

}  // namespace wm::levels::level10
