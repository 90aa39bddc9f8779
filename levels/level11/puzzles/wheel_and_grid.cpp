#include "levels/level11/puzzles/wheel_and_grid.h"

#include "levels/level11/puzzles/twin_grid.h"
#include "levels/level11/puzzles/wheel_transfer.h"

namespace wm::levels::level11 {

namespace {
constexpr SceneEntry kScenes[] = {{"zoom52", zoom52Handler}, {"zoom59", zoom59Handler}};
}  // namespace

std::span<const SceneEntry> wheelAndGridScenes() { return kScenes; }

}  // namespace wm::levels::level11
