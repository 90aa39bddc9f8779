/*
 * Builds level 5 from constant tables and registers its factory; its two overrides start the
 * waterfall loop through the sound panel and set whether the countdown clip shows.
 */
#include "levels/level05/game_mc5.h"

#include <memory>

#include "kit/sound_panel/sound_mc5.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

namespace {

// "main1" and "zoom7" are the scenes of the water loops.
constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main1"}, {"zoom7"}, {"cong"}};
constexpr kit::ItemInfo kItems[] = {{"", nullptr, nullptr}};

kit::LevelTables level05Tables() { return kit::LevelTables{5, kLabels, kItems, {}, {}, {}, {}}; }

}  // namespace

GameMc5::GameMc5() : kit::GameMc(level05Tables()) {}

// Does nothing when there is no panel or it is of another type, since the cast then gives null.
void GameMc5::WaterfallSoundinit() {
    if (auto* panel = dynamic_cast<kit::SoundMc5*>(soundPanel())) panel->WaterfallSoundinit();
}

void GameMc5::gameStarted() {
    if (rt::ClipPtr timeMc = child("timeMc")) timeMc->setVisible(timerfunG_Call);
}

void registerGameMc5() {
    shell::registerLevelClass("GameMc5", [] { return std::make_unique<GameMc5>(); });
}

}  // namespace wm::levels
