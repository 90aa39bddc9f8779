// The scene handlers of "zoom45" to "zoom67", by label.
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/views/c/handlers.h"

namespace wm::levels::level02 {

namespace {

// A row names either a handler of its own or, after nullptr, a function that several views share.
// The shared ones also take the label and find their row by it, so a label must stand beside the
// function whose rows hold it: "zoom52" is a row of enterLockViewC, "zoom53" one of
// enterOpenedViewC.
constexpr SceneEntry kScenes[] = {
    {"zoom45", zoom45Handler},              {"zoom46", zoom46Handler},
    {"zoom47", nullptr, enterLockViewC},    {"zoom48", nullptr, enterOpenedViewC},
    {"zoom49", nullptr, enterLockViewC},    {"zoom50", nullptr, enterOpenedViewC},
    {"zoom51", nullptr, enterOpenedViewC},  {"zoom52", nullptr, enterLockViewC},
    {"zoom53", nullptr, enterOpenedViewC},  {"zoom54", nullptr, enterLockViewC},
    {"zoom55", nullptr, enterLockViewC},    {"zoom56", zoom56Handler},
    {"zoom57", nullptr, enterOpenedViewC},  {"zoom58", nullptr, enterOpenedViewC},
    {"zoom59", zoom59Handler},              {"zoom60", zoom60Handler},
    {"zoom61", zoom61Handler},              {"zoom62", backToMain2},
    {"zoom63", backToMain2},                {"zoom64", backToMain2},
    {"zoom65", backToMain2},                {"zoom66", backToMain2},
    {"zoom67", backToMain2},
};

}  // namespace

// The table is static, so the span stays valid.
std::span<const SceneEntry> viewScenesC() { return kScenes; }

}  // namespace wm::levels::level02
