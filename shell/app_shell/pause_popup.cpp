// The pause popup: idleness or deactivation writes the shell save file and, with a game in play,
// silences the level, shows the popup, has the level write its save file and stops its clock.
#include "runtime/core/lifecycle.h"
#include "runtime/sound/sound_system.h"
#include "runtime/display/stage.h"
#include "shell/app_shell/app_shell.h"
#include "shell/app_shell/screen_order.h"

namespace wm::shell {

void AppShell::userIdele() { pauseSteps(); }

void AppShell::deActivate() { pauseSteps(); }

void AppShell::pauseSteps() {
    qzallgamesstoreData();
    Level* level = onScreenLevel();
    if (!level || !level->clipState().sount) return;
    platform_.sound.stopAll();
    if (popupmc) {
        popupmc->setVisible(true);
        // nothing beneath the popup takes a tap while play stands still
        shieldStage(popupmc, "pauseShield", platform_.stage.width(), platform_.stage.height());
    }
    level->storeData();
    level->clipState().pausevar = true;
}

void AppShell::continueFun() {
    if (popupmc) popupmc->setVisible(false);
    soundreset();
}

void AppShell::soundreset() {
    Level* level = onScreenLevel();
    if (!level) return;
    if (!level->clipState().sount) {
        // the game ended under the popup (its ending runs on while paused): no play is left to hold
        level->clipState().pausevar = false;
        return;
    }
    auto pauseScreen = onScreenLevelClip()->child("pauseMc");
    if (!pauseScreen || pauseScreen->currentFrame() == 1) {
        level->clipState().pausevar = false;
        if (LevelSoundPanel* panel = level->soundmc()) panel->Soundinit();
    } else {
        level->pausevar = true;  // the level's own pause screen decides when play goes on
    }
}

void AppShell::quitFun() {
    // Play may have gone on under the popup since it was shown: keep it.
    qzallgamesstoreData();
    if (Level* level = onScreenLevel(); level && level->clipState().sount) level->storeData();
    platform_.lifecycle.requestExit();
}

}  // namespace wm::shell
