/*
 * Takes a clip through the stages of its row. bindRow ties the stages to arrive, which runs the
 * arrival's steps and then either moves the clip to the next stage, if this one is done, or arms
 * what will play it on. Moving on lands on another bound stage, so a run of done flags carries the
 * clip forward until a stage is not done, has its own step or is the last.
 */
#include "kit/scene/staged_views.h"

#include <optional>

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/view_rows.h"

namespace wm::kit {

namespace {

// kLastFrameStage is -1, so it counts as present; the first stage with neither label nor frame
// ends the list.
bool present(const Stage& stage) { return stage.label || stage.frame != 0; }

// Where a stage stands: its label, else its frame.
void goTo(const rt::ClipPtr& clip, const Stage& stage) {
    if (stage.label) {
        // A label the clip lacks leaves it where it stands, with no fallback to the stage's frame.
        if (clip->hasLabel(stage.label)) clip->gotoAndStop(stage.label);
        return;
    }
    clip->gotoAndStop(stage.frame == kLastFrameStage ? clip->totalFrames() : stage.frame);
}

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
    // The size test must come first: in a row that fills all seven stages, k = 6 gives k + 1 = 7,
    // which is past the array's end.
    const bool last = k + 1 >= row.stages.size() || !present(row.stages[k + 1]);
    if (last) return;
    std::optional<LockSpec> lock;
    // the lock is looked up as the view's stateful row on the same clip would be
    if (stage.opens == Opens::ByLock)
        lock = findLock(g, set.lockOf, {.view = row.view, .clip = row.clip, .opens = Opens::ByLock});
    // The stage's own flag wins over the lock's. With neither, done is null and the stage is armed
    // at every arrival.
    const char* done = stage.doneFlag ? stage.doneFlag : lock ? lock->solvedFlag : nullptr;
    if (done && g.flag(done)) return goTo(clip, row.stages[k + 1]);
    armOpener(g, {stage.opens, done, stage.clickArea, stage.openLabel, stage.sound, "lock1"}, lock, set.dialStem, clip);
}

void bindRow(GameMc& g, const StagedClips& set, const StagedClip& row, const rt::ClipPtr& clip) {
    // The callbacks outlive this call and keep pointers, not copies, so the set and its rows must
    // last as long as the clip's bindings.
    const StagedClips* s = &set;
    const StagedClip* r = &row;
    bindStageSteps(g, clip, [&g, s, r](const rt::ClipPtr& c, const std::string& label) {
        for (size_t k = 0; k < r->stages.size() && present(r->stages[k]); ++k)
            if (r->stages[k].label && label == r->stages[k].label) return arrive(g, *s, *r, k, c);
    });
    // bound after the labels' steps: a frame stage on a stage label's frame replaces its step
    for (size_t k = 0; k < row.stages.size() && present(row.stages[k]); ++k)
        if (!row.stages[k].label)
            bindFrame(clip, row.stages[k].frame == kLastFrameStage ? 0 : row.stages[k].frame,
                      [&g, s, r, k](const rt::ClipPtr& c) { arrive(g, *s, *r, k, c); });
    // bound after the stages, so a stage label used as a pass label plays on
    if (row.passLabel && row.passMultiUse)
        bindAtLabel(clip, row.passLabel, [&g, r](const rt::ClipPtr&) {
            // arrive is not called here, so a pass label sets no flag, offers no reward and arms
            // nothing.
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
