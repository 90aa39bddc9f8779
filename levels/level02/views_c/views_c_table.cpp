// The scene handlers of "zoom45" to "zoom67", by label.
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/views_c/handlers.h"

namespace wm::levels::level02 {

namespace {

// "zoom45" to "zoom61" have a handler each, while "zoom62" to "zoom67" share backToMain2. Label
// and handler are paired by hand, so a wrong pairing still compiles.
constexpr SceneEntry kScenes[] = {
    {"zoom45", zoom45Handler}, {"zoom46", zoom46Handler}, {"zoom47", zoom47Handler}, {"zoom48", zoom48Handler},
    {"zoom49", zoom49Handler}, {"zoom50", zoom50Handler}, {"zoom51", zoom51Handler}, {"zoom52", zoom52Handler},
    {"zoom53", zoom53Handler}, {"zoom54", zoom54Handler}, {"zoom55", zoom55Handler}, {"zoom56", zoom56Handler},
    {"zoom57", zoom57Handler}, {"zoom58", zoom58Handler}, {"zoom59", zoom59Handler}, {"zoom60", zoom60Handler},
    {"zoom61", zoom61Handler}, {"zoom62", backToMain2},   {"zoom63", backToMain2},   {"zoom64", backToMain2},
    {"zoom65", backToMain2},   {"zoom66", backToMain2},   {"zoom67", backToMain2},
};

}  // namespace

// The span views an array with static storage, so it stays valid after the call and its length
// follows the rows.
std::span<const SceneEntry> viewScenesC() { return kScenes; }

}  // namespace wm::levels::level02
