#include "kit/scene/staged_views.h"

#include <optional>

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {

std::string orEmpty(const char* s) { return s ? s : ""; }

std::optional<LockSpec> lockOf(GameMc& g, const StagedClips& set, const StagedClip& row) {
    // the lock is looked up as a stateful row of the same view and clip would be
    const StatefulClip asRow{.view = row.view, .clip = row.clip, .opens = Opens::ByLock};
    std::optional<LockSpec> lock = set.lockOf ? set.lockOf(asRow) : std::nullopt;
    if (!lock) g.warn(std::string(row.clip) + " of " + row.view + " has no dial lock in the level's table");
    return lock;
}

void armLock(GameMc& g, const StagedClips& set, const Stage& stage, const LockSpec& lock, const rt::ClipPtr& clip) {
    const rt::ClipPtr button = lock.confirmPath ? g.child(lock.confirmPath) : clip->child("lock1");
    const std::string label = lock.playLabel ? lock.playLabel : orEmpty(stage.openLabel);
    const std::string sound = lock.sound ? lock.sound : orEmpty(stage.sound);
    g.openLock(clip, lock.dials, orEmpty(lock.solvedFlag), lock.answer, orEmpty(lock.clues[0]), label, set.dialStem,
               sound, button);
}

void arrive(GameMc& g, const StagedClips& set, const StagedClip& row, size_t k, const rt::ClipPtr& clip) {
    const Stage& stage = row.stages[k];
    if (k > 0) g.enabletrue();
    clip->stop();
    if (stage.multiUse) g.multiUseStep(stage.multiUse->picture, {stage.multiUse->uses[0], stage.multiUse->uses[1]});
    if (stage.setsFlag) g.setFlag(stage.setsFlag);
    for (int picture : stage.takesOut)
        if (picture) g.visiblefalse(picture);
    for (const Reward& r : stage.rewards) offerReward(g, clip, r);

    if (stage.ownStep) return stage.ownStep(g, clip);
    const bool last = k + 1 >= row.stages.size() || !row.stages[k + 1].label;
    if (last) return;
    std::optional<LockSpec> lock;
    if (stage.opens == Opens::ByLock) lock = lockOf(g, set, row);
    const char* done = stage.doneFlag ? stage.doneFlag : lock ? lock->solvedFlag : nullptr;
    if (done && g.flag(done)) {
        if (clip->hasLabel(row.stages[k + 1].label)) clip->gotoAndStop(row.stages[k + 1].label);
        return;
    }
    switch (stage.opens) {
        case Opens::ByClick: {
            rt::ClipPtr area = stage.clickArea ? clip->child(stage.clickArea) : clip;
            if (!area) g.warn(std::string(row.clip) + " has no click area " + stage.clickArea);
            g.Click_Movefun(area, clip, orEmpty(done), orEmpty(stage.openLabel), orEmpty(stage.sound));
            break;
        }
        case Opens::ByLock:
            if (lock) armLock(g, set, stage, *lock, clip);
            break;
        case Opens::ByDrop:
        case Opens::PlaysItself: break;
    }
}

void bindRow(GameMc& g, const StagedClips& set, const StagedClip& row, const rt::ClipPtr& clip) {
    const StagedClips* s = &set;
    const StagedClip* r = &row;
    bindStageSteps(g, clip, [&g, s, r](const rt::ClipPtr& c, const std::string& label) {
        for (size_t k = 0; k < r->stages.size() && r->stages[k].label; ++k)
            if (label == r->stages[k].label) return arrive(g, *s, *r, k, c);
    });
}

}  // namespace

bool enterStagedView(GameMc& g, const StagedClips& set, const std::string& view) {
    bool found = false;
    for (const StagedClip& row : set.rows) {
        if (view != row.view) continue;
        if (!found && row.back) g.backFrame = row.back;
        found = true;
        if (rt::ClipPtr clip = g.child(row.clip)) bindRow(g, set, row, clip);
    }
    return found;
}

bool bindStagedCopy(GameMc& g, const StagedClips& set, const rt::ClipPtr& clip) {
    if (!clip) return false;
    for (const StagedClip& row : set.rows) {
        if (clip->name() != row.clip) continue;
        bindRow(g, set, row, clip);
        return true;
    }
    return false;
}

}  // namespace wm::kit
