// The scene handlers of "zoom1" to "zoom15".
#include "levels/level10/common/lock_views.h"
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/views/a/handlers.h"

namespace wm::levels::level10 {

namespace {

// Ties each close view from "zoom1" to "zoom15" to the function that enters it. zoom2 and zoom9
// have handlers that take only the game; the other rows leave that field null and name a function
// that also takes the view's name, so one function serves many rows.
constexpr SceneEntry kScenes[] = {
    {"zoom1", nullptr, enterStatefulViewA},  {"zoom2", zoom2Handler},
    {"zoom3", nullptr, enterStatefulViewA},  {"zoom4", nullptr, enterStatefulViewA},
    {"zoom5", nullptr, enterStatefulViewA},  {"zoom6", nullptr, enterStatefulViewA},
    {"zoom7", nullptr, enterStatefulViewA},  {"zoom8", nullptr, enterLookView},
    {"zoom9", zoom9Handler},                 {"zoom10", nullptr, enterStatefulViewA},
    {"zoom11", nullptr, enterStatefulViewA}, {"zoom12", nullptr, enterStatefulViewA},
    {"zoom13", nullptr, enterStatefulViewA}, {"zoom14", nullptr, enterStatefulViewA},
    {"zoom15", nullptr, enterStatefulViewA},
};

}  // namespace

// The span points straight at the constexpr array, whose static storage keeps it valid after the
// return.
std::span<const SceneEntry> viewScenesA() { return kScenes; }

}  // namespace wm::levels::level10
