// Carrying out the click dispatcher's decisions, the input lock and the consumption rules.
#include "kit/game/game_mc.h"
#include "kit/navigation/dispatcher.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

// resolveClick only decides, reading flags through the lambda; the moves, sounds and flag changes
// happen here.
void GameMc::zoomFun(rt::Event& e) {
    if (!thisAccess || !e.target) return;
    const NavStep step =
        resolveClick(dispatch_, e.target->name(), [this](const std::string& f) { return flag(f); });
    const std::string sound = dispatch_.navSound;

    switch (step.kind) {
        case NavStep::Kind::None:
            return;
        case NavStep::Kind::Back:
            // With no frame to return to, the tap ends here, before the sound, the hook and the
            // item step.
            if (backFrame.empty() || !thisAccess->hasLabel(backFrame)) return;
            goTo(backFrame);
            playsound(sound);
            switch (dispatch_.backHook) {
                case BackHook::None: break;
                case BackHook::ResetFun1: resetFun1(); break;
                case BackHook::ResetFun2: resetFun2(); break;
                case BackHook::ClearTapSequence: clearTapSequence(); break;
            }
            // In level 11, going back once obj67_taken is set takes item 48 out of the bar.
            if (dispatch_.backItemFlag && flag(dispatch_.backItemFlag)) visiblefalse(dispatch_.backItem);
            if (dispatch_.fadeAfterMove) fade();
            return;
        case NavStep::Kind::Close: {
            if (lastFrame.empty() || !thisAccess->hasLabel(lastFrame)) return;
            // Slot 0 means that lastobj names no slot; the slot steps and the container rules
            // below are then skipped.
            const int k = InventoryBar::slotNumber(lastobj);
            int picture = 0;
            if (k) {
                // The slot shows again only if its item is still placed.
                bar_.slot(k).visible = bar_.slot(k).placed;
                syncSlot(k);
                picture = bar_.slot(k).frame;
            }
            playsound(sound);
            // the container whose content was taken out leaves the bar as its close-up closes
            for (const ConsumptionRule& r : tables_.consumption) {
                // picture is the frame the slot shows, compared with the rule's item: a slot on
                // frame 12 matches only a container rule for item 12.
                if (!r.container || k == 0 || r.item != picture || !bar_.slot(k).placed) continue;
                bool all = true;
                for (const char* f : r.flags)
                    if (f && !flag(f)) all = false;
                if (all) visiblefalse(r.item);
            }
            goTo(lastFrame);
            if (dispatch_.fadeAfterMove) fade();
            return;
        }
        case NavStep::Kind::Go:
            if (!thisAccess->hasLabel(step.to)) return;  // never to a label the package lacks
            if (step.zoomRule) {
                goTo(step.to);
                playsound(sound);
                if (dispatch_.waterfallAfterZoomMove) WaterfallSoundinit();
                if (dispatch_.fadeAfterZoomMove) fade();
                return;
            }
            playsound(sound);
            // The flag makes this happen once: in level 1 the first "bmain7" sets flat_clk and
            // removes item 27, and later ones only move.
            if (step.firstPass && !flag(step.firstPass->flag)) {
                setFlag(step.firstPass->flag);
                visiblefalse(step.firstPass->item);
            }
            goTo(step.to);
            if (dispatch_.fadeAfterMove) fade();
            return;
    }
}

void GameMc::enablefalse() {
    if (!thisAccess) return;
    thisAccess->setMouseEnabled(false);
    thisAccess->setMouseChildren(false);
}

void GameMc::enabletrue() {
    if (!thisAccess) return;
    thisAccess->setMouseEnabled(true);
    thisAccess->setMouseChildren(true);
}

// Reads only mouseChildren, which enablefalse and enabletrue switch together with mouseEnabled.
// Without thisAccess it reports unlocked.
bool GameMc::inputLocked() const { return thisAccess && !thisAccess->mouseChildren(); }

// Goes through all consumption rules, container or not, and takes out each item whose named flags
// are all set. A rule that names no flag counts as met.
void GameMc::inerwindowfun() {
    for (const ConsumptionRule& r : tables_.consumption) {
        bool all = true;
        for (const char* f : r.flags)
            if (f && !flag(f)) all = false;
        if (all) visiblefalse(r.item);
    }
}

// Silent when effects are off, the name is empty or there is no shell, so callers may pass an
// empty name for no sound.
void GameMc::playsound(const std::string& name) {
    if (!effctsound || name.empty() || !shell_) return;
    platform().sound.play(name, volumse);
}

}  // namespace wm::kit
