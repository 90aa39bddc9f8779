/*
 * Thin wrappers that put the level's flags and clips in the form the kit's reward and socket calls
 * take, plus a few flag and stage checks used by the scene handlers.
 */
#include "levels/level09/common/steps.h"

#include "kit/drop/socket_holes.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/stateful_views.h"
#include "levels/level09/game_mc9.h"

namespace wm::levels::level09 {

void hideWhile(GameMc9& g, const rt::ClipPtr& clip, const char* flag) {
    // A null clip is let through, so callers may pass a child lookup unchecked.
    if (!clip) return;
    clip->stop();
    clip->setVisible(!g.flag(flag));
}

void offer(GameMc9& g, const rt::ClipPtr& clip, const char* child, int picture, const char* flag, int reg) {
    kit::offerReward(g, clip, kit::Reward{child, picture, flag, reg});
}

bool all(const GameMc9& g, std::initializer_list<const char*> flags) {
    for (const char* f : flags)
        if (!g.flag(f)) return false;
    return true;
}

void goStage(const rt::ClipPtr& clip, const char* stage) {
    // Without a clip or the label, the clip stays where it is.
    if (clip && clip->hasLabel(stage)) clip->gotoAndStop(stage);
}

void bindSockets(GameMc9& g, const rt::ClipPtr& clip, std::span<const char* const> flags, const char* full) {
    kit::bindSocketHoles(g, clip, {.flags = flags, .holeStem = "a", .fullStage = full});
}

}  // namespace wm::levels::level09
