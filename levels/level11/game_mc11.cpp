#include "levels/level11/game_mc11.h"

#include <memory>

#include "levels/level11/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc11::GameMc11() : kit::GameMc(level11::levelTables()) {}

void registerGameMc11() {
    shell::registerLevelClass("GameMc11", [] { return std::make_unique<GameMc11>(); });
}

}  // namespace wm::levels
