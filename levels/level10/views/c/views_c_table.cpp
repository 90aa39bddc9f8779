// The scene handlers of "zoom34" to "zoom67".
#include "levels/level10/common/lock_views.h"
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/views/c/handlers.h"

namespace wm::levels::level10 {

namespace {

// Maps each close view of rooms 4 and 5 to the way it is entered. A view with steps of its own has
// a handler that takes only the game. The others leave that slot null and name a shared function,
// which also receives the view's name to look up its row. Entries with a name alone, from zoom57
// on, run no code on entry.
constexpr SceneEntry kScenes[] = {
    {"zoom34", zoom34Handler},
    {"zoom35", nullptr, enterStatefulViewC},
    {"zoom36", nullptr, enterStatefulViewC},
    {"zoom37", zoom37Handler},
    {"zoom38", nullptr, enterStatefulViewC},
    {"zoom39", zoom39Handler},
    {"zoom40", zoom40Handler},
    {"zoom41", nullptr, enterLockAndLookC},
    {"zoom42", nullptr, enterStatefulViewC},
    {"zoom43", nullptr, enterStatefulViewC},
    {"zoom44", nullptr, enterLookView},
    {"zoom45", nullptr, enterStatefulViewC},
    {"zoom46", nullptr, enterStatefulViewC},
    {"zoom47", nullptr, enterStatefulViewC},
    {"zoom48", nullptr, enterStatefulViewC},
    {"zoom49", nullptr, enterStatefulViewC},
    {"zoom50", nullptr, enterStatefulViewC},
    {"zoom51", zoom51Handler},
    {"zoom52", nullptr, enterStatefulViewC},
    {"zoom53", nullptr, enterStatefulViewC},
    {"zoom54", nullptr, enterLookView},
    {"zoom55", nullptr, enterLockAndLookC},
    {"zoom56", nullptr, enterStatefulViewC},
    {"zoom57"},
    {"zoom58"},
    {"zoom59"},
    {"zoom60"},
    {"zoom61"},
    {"zoom62"},
    {"zoom63"},
    {"zoom64"},
    {"zoom65"},
    {"zoom66"},
    {"zoom67"},
};

}  // namespace

// The span points into a constant array with static storage, so callers may keep it.
std::span<const SceneEntry> viewScenesC() { return kScenes; }

}  // namespace wm::levels::level10
