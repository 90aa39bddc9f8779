/*
 * Builds level 4 from constant tables passed to the kit's base class, and registers a factory
 * under the name "GameMc4" that makes a new instance on each call.
 */
#include "levels/level04/game_mc4.h"

#include <memory>

#include "shell/contract/level_registry.h"

namespace wm::levels {

namespace {

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main1"}, {"cong"}};
constexpr kit::ItemInfo kItems[] = {{"", nullptr, nullptr}};

kit::LevelTables level04Tables() { return kit::LevelTables{4, kLabels, kItems, {}, {}, {}, {}}; }

}  // namespace

GameMc4::GameMc4() : kit::GameMc(level04Tables()) {}

void registerGameMc4() {
    shell::registerLevelClass("GameMc4", [] { return std::make_unique<GameMc4>(); });
}

}  // namespace wm::levels
