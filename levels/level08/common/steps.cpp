/*
 * Both label steps ignore a null clip and answer a missing label with a warning, leaving the clip
 * where it stands. The item step packs its arguments into a reward and hands it to the kit.
 */
#include "levels/level08/common/steps.h"

namespace wm::levels::level08 {

void toStage(GameMc8& g, const rt::ClipPtr& clip, const char* stage) {
    if (!clip) return;
    if (!clip->hasLabel(stage)) return g.warn(clip->name() + " has no stage \"" + stage + "\"");
    clip->gotoAndStop(stage);
}

void playLabel(GameMc8& g, const rt::ClipPtr& clip, const char* label) {
    if (!clip) return;
    if (!clip->hasLabel(label)) return g.warn(clip->name() + " has no label \"" + label + "\" to play");
    clip->gotoAndPlay(label);
}

void offer(GameMc8& g, const rt::ClipPtr& clip, const char* child, int picture, int reg) {
    kit::offerReward(g, clip, {.child = child, .picture = picture, .reg = reg});
}

}  // namespace wm::levels::level08
