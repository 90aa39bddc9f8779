/*
 * Pairs two view names with their handlers in a static table, so the returned span stays valid.
 */
#include "levels/level11/puzzles/wheel_and_grid.h"

namespace wm::levels::level11 {

namespace {
constexpr SceneEntry kScenes[] = {{"zoom52", zoom52Handler}, {"zoom59", zoom59Handler}};
}  // namespace

std::span<const SceneEntry> wheelAndGridScenes() { return kScenes; }

}  // namespace wm::levels::level11
