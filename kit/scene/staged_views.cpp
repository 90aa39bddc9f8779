#include "kit/scene/staged_views.h"

#include <optional>

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/view_rows.h"

namespace wm::kit {

namespace {

void arrive(GameMc& g, const StagedClips& set, const StagedClip& row, size_t k, const rt::ClipPtr& clip) {
    const Stage& stage = row.stages[k];
    if (k > 0) g.enabletrue();
    clip->stop();
    if (stage.multiUse) g.multiUseStep(stage.multiUse->picture, {stage.multiUse->uses[0], stage.multiUse->uses[1], stage.multiUse->uses[2]});
    if (stage.setsFlag) g.setFlag(stage.setsFlag);
    for (int picture : stage.takesOut)
        if (picture) g.visiblefalse(picture);
    for (const Reward& r : stage.rewards) offerReward(g, clip, r);

    if (stage.ownStep) return stage.ownStep(g, clip);
    const bool last = k + 1 >= row.stages.size() || !row.stages[k + 1].label;
    if (last) return;
    std::optional<LockSpec> lock;
    // the lock is looked up as the view's stateful row on the same clip would be
    if (stage.opens == Opens::ByLock)
        lock = findLock(g, set.lockOf, {.view = row.view, .clip = row.clip, .opens = Opens::ByLock});
    const char* done = stage.doneFlag ? stage.doneFlag : lock ? lock->solvedFlag : nullptr;
    if (done && g.flag(done)) {
        if (clip->hasLabel(row.stages[k + 1].label)) clip->gotoAndStop(row.stages[k + 1].label);
        return;
    }
    armOpener(g, {stage.opens, done, stage.clickArea, stage.openLabel, stage.sound, "lock1"}, lock, set.dialStem, clip);
}

void bindRow(GameMc& g, const StagedClips& set, const StagedClip& row, const rt::ClipPtr& clip) {
    const StagedClips* s = &set;
    const StagedClip* r = &row;
    bindStageSteps(g, clip, [&g, s, r](const rt::ClipPtr& c, const std::string& label) {
        for (size_t k = 0; k < r->stages.size() && r->stages[k].label; ++k)
            if (label == r->stages[k].label) return arrive(g, *s, *r, k, c);
    });
    // bound after the stages, so a stage label used as a pass label plays on
    if (row.passLabel && row.passMultiUse)
        bindAtLabel(clip, row.passLabel, [&g, r](const rt::ClipPtr&) {
            const MultiUse& m = *r->passMultiUse;
            g.multiUseStep(m.picture, {m.uses[0], m.uses[1], m.uses[2]});
        });
}

}  // namespace

bool enterStagedView(GameMc& g, const StagedClips& set, const std::string& view) {
    return enterRows(g, set.rows, view,
                     [&](const StagedClip& row, const rt::ClipPtr& clip) { bindRow(g, set, row, clip); });
}

bool bindStagedCopy(GameMc& g, const StagedClips& set, const rt::ClipPtr& clip) {
    return bindCopy(set.rows, clip, [&](const StagedClip& row, const rt::ClipPtr& c) { bindRow(g, set, row, c); });
}

}  // namespace wm::kit
