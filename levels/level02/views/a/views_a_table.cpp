// The scene handlers of "zoom1" to "zoom22".
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/views/a/handlers.h"

namespace wm::levels::level02 {

namespace {

// The views read from a table run their engine with the label; the others have handlers of their
// own.
constexpr SceneEntry kScenes[] = {
    {"zoom1", zoom1Handler},                {"zoom2", nullptr, enterClueView},
    {"zoom3", nullptr, enterStatefulView},  {"zoom4", nullptr, enterStatefulView},
    {"zoom5", nullptr, enterStatefulView},  {"zoom6", zoom6Handler},
    {"zoom7", zoom7Handler},                {"zoom8", nullptr, enterStatefulView},
    {"zoom9", nullptr, enterStatefulView},  {"zoom10", nullptr, enterStatefulView},
    {"zoom11", zoom11Handler},              {"zoom12", nullptr, enterStatefulView},
    {"zoom13", nullptr, enterClueView},     {"zoom14", nullptr, enterStatefulView},
    {"zoom15", nullptr, enterStatefulView}, {"zoom16", nullptr, enterStatefulView},
    {"zoom17", nullptr, enterStatefulView}, {"zoom18", nullptr, enterStatefulView},
    {"zoom19", zoom19Handler},              {"zoom20", nullptr, enterStatefulView},
    {"zoom21", nullptr, enterStatefulView}, {"zoom22", nullptr, enterStatefulView},
};

}  // namespace

std::span<const SceneEntry> viewScenesA() { return kScenes; }

}  // namespace wm::levels::level02
