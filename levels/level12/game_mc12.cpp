#include "levels/level12/game_mc12.h"

#include <memory>

#include "levels/level12/level12_needs.h"
#include "levels/level12/scenes/scene_table.h"
#include "levels/level12/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

namespace {
constexpr int kPlate = 39;
}

GameMc12::GameMc12() : kit::SceneTableGame<GameMc12>(level12::levelTables(), {level12::roomScenes, level12::viewScenesA, level12::viewScenesB, level12::puzzleScenes, level12::truckScenes}) {}

// A sequence begun in one game is no part of the next: the order is entered anew.
void GameMc12::resets() {
    kit::GameMc::resets();
    recorder.clear();
}

// Register 2's gate: in the molding cup's close-up the symbol comes out only after the plate.
bool GameMc12::pickupAllowed(int reg, const rt::ClipPtr& clip) {
    if (reg != 2 || !clip || clip->name() != "oc2") return true;
    if (!thisAccess || thisAccess->currentLabel() != "iner6") return true;
    return flag(level12::strInventoryObject()[kPlate].takenFlag);
}

// Every opening of a lock with a clue takes out the items of the locks solved so far.
void GameMc12::lockOpened(bool withClue) {
    if (!withClue) return;
    for (const level12::LockRemovalRow& row : level12::lockRemovals())
        if (flag(row.flag)) visiblefalse(row.item);
}

void registerGameMc12() {
    shell::registerLevelClass("GameMc12", [] { return std::make_unique<GameMc12>(); });
    level12::registerLevel12Needs();
}

}  // namespace wm::levels
