#include "levels/level01/game_mc1.h"

#include <memory>

#include "levels/level01/common/steps.h"
#include "levels/level01/level01_needs.h"
#include "levels/level01/scenes/scene_table.h"
#include "levels/level01/tables/level01_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc1::GameMc1()
    : SceneTableGame(level01::level01Tables(), {level01::roomScenes, level01::closeViewScenes1,
                                                level01::closeViewScenes2, level01::itemCloseUpScenes}) {}

// Level 1's own steps when a dial lock opens: with a clue, used clue items leave the bar; without
// one, the power box of "zoom5" shows its text box.
void GameMc1::lockOpened(bool withClue) {
    if (withClue) {
        for (const level01::LockRemovalRow& row : level01::lockRemovals()) {
            if (!flag(row.flag)) continue;
            for (int item : row.items)
                if (item) visiblefalse(item);
        }
        return;
    }
    if (!flag("num21_Corrected") || !thisAccess || thisAccess->currentLabel() != "zoom5") return;
    kit::showTextBox(*this, child("firsttextbox"), level01::kPowerBoxText);
}

void registerGameMc1() {
    shell::registerLevelClass("GameMc1", [] { return std::make_unique<GameMc1>(); });
    level01::registerLevel01Needs();
}

}  // namespace wm::levels
