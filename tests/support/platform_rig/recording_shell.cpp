/*
 * Requests are written to calls as plain text before they take effect, so a test can compare their
 * order even when an action makes further calls.
 */
#include "tests/support/platform_rig/recording_shell.h"

#include "runtime/sound/sound_system.h"

namespace wm::test {

void RecordingShell::skipcallfunction(const std::function<void()>& action, const std::string& key) {
    calls.push_back("skipcallfunction " + key);
    action();
}

void RecordingShell::promointrolistfun() {
    calls.push_back(markEnding && finishload_ ? "promointrolistfun ending" : "promointrolistfun");
}

void RecordingShell::rootcallfunction() {
    calls.push_back("rootcallfunction");
    if (onRoot) return onRoot();
    // removegame works once: it is cleared below, so another call only records itself until the
    // flag is set again.
    if (!level || !shellClip || !level->clipState().removegame) return;
    level->clipState().removegame = false;
    level->clipState().sount = false;
    level->clearClockId();
    platform_.sound.stopAll();
    // back to "start", then off the screen
    for (int i = 0; i < shellClip->numChildren(); ++i) {
        rt::ClipPtr c = shellClip->childAt(i);
        if (c->name() != "gameMc") continue;
        c->gotoAndStop("start");
        // The loop ends after this removal, so the changed child list is not indexed further.
        shellClip->removeChild(c);
        break;
    }
}

}  // namespace wm::test
