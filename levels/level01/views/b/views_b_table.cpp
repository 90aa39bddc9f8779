// The scene handlers of the close views "zoom34" to "zoom67" ("zoom43" does not exist; "zoom64",
// the final gate, comes with the escape). Each records nothing itself (the kit has recorded the
// resume point): enterCloseView, given the label, sets the back target and binds its clips
// (close_view_entry.cpp).
#include "levels/level01/views/b/close_view_entry.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"zoom34", nullptr, enterCloseView}, {"zoom35", nullptr, enterCloseView}, {"zoom36", nullptr, enterCloseView},
    {"zoom37", nullptr, enterCloseView}, {"zoom38", nullptr, enterCloseView}, {"zoom39", nullptr, enterCloseView},
    {"zoom40", nullptr, enterCloseView}, {"zoom41", nullptr, enterCloseView}, {"zoom42", nullptr, enterCloseView},
    {"zoom44", nullptr, enterCloseView}, {"zoom45", nullptr, enterCloseView}, {"zoom46", nullptr, enterCloseView},
    {"zoom47", nullptr, enterCloseView}, {"zoom48", nullptr, enterCloseView}, {"zoom49", nullptr, enterCloseView},
    {"zoom50", nullptr, enterCloseView}, {"zoom51", nullptr, enterCloseView}, {"zoom52", nullptr, enterCloseView},
    {"zoom53", nullptr, enterCloseView}, {"zoom54", nullptr, enterCloseView}, {"zoom55", nullptr, enterCloseView},
    {"zoom56", nullptr, enterCloseView}, {"zoom57", nullptr, enterCloseView}, {"zoom58", nullptr, enterCloseView},
    {"zoom59", nullptr, enterCloseView}, {"zoom60", nullptr, enterCloseView}, {"zoom61", nullptr, enterCloseView},
    {"zoom62", nullptr, enterCloseView}, {"zoom63", nullptr, enterCloseView}, {"zoom65", nullptr, enterCloseView},
    {"zoom66", nullptr, enterCloseView}, {"zoom67", nullptr, enterCloseView},
};

}  // namespace

std::span<const SceneEntry> closeViewScenes2() { return kScenes; }

}  // namespace wm::levels::level01
