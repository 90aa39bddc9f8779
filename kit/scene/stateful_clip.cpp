// Helpers for doors, boxes, locks and puzzles that restore themselves from their flags.
#include "kit/game/game_mc.h"

namespace wm::kit {

// Only labels in the family's stage list get a script; other labels are passed over. The name is
// copied into the closure, because the script runs long after this loop and its label reference
// are gone.
void GameMc::bindStages(const rt::ClipPtr& clip, std::function<void(const std::string& stage)> onStage) {
    if (!clip || !onStage) return;
    const StageLabels family = stageLabels(form_.family, level());
    for (const rt::LabelDesc& l : clip->labels()) {
        bool isStage = false;
        for (const char* s : family.stages)
            if (l.name == s) isStage = true;
        if (!isStage) continue;
        const std::string stage = l.name;
        clip->addFrameScript(l.frame, [onStage, stage] { onStage(stage); });
    }
}

void GameMc::playFromStage(const rt::ClipPtr& clip, const std::string& stage) {
    if (!clip) return;
    const std::string from = transitionFrom(form_.family, stage);
    // With no transition for the stage, or no such label in the clip, the clip stays where it
    // stands and only a warning is given.
    if (from.empty() || !clip->hasLabel(from)) {
        warn("clip " + clip->name() + " has no way on from stage \"" + stage + "\"");
        return;
    }
    clip->gotoAndPlay(from);
}

void GameMc::offerReward(const rt::ClipPtr& oc, int picture, const std::string& takenFlag, int reg) {
    if (!oc) return;
    // A taken reward is hidden and nothing is armed on it.
    if (flag(takenFlag)) {
        oc->setVisible(false);
        return;
    }
    oc->setVisible(true);
    switch (reg) {
        case 2: object_takenfun2(oc, picture, takenFlag); break;
        case 3: object_takenfun3(oc, picture, takenFlag); break;
        case 4: object_takenfun4(oc, picture, takenFlag); break;
        // Register 1 and every value other than 2, 3 and 4 end here.
        default: object_takenfun(oc, picture, takenFlag); break;
    }
}

}  // namespace wm::kit
