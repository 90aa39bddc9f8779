#include "kit/puzzles/pair_matching_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {
constexpr const char* kPressKey = "ccfun";
constexpr int kUp = 1, kDown = 2;  // the frames of a button, and of a lamp off and lit

void stopAt(const rt::ClipPtr& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}
}  // namespace

void PairMatchingClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

rt::ClipPtr PairMatchingClip::child(const char* name) const {
    rt::ClipPtr clip = clip_.lock();
    return clip && name ? clip->child(name) : nullptr;
}

void PairMatchingClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    matching_.reset();
    for (int k = 1; k <= table_.buttons; ++k) {
        rt::ClipPtr b = numbered(clip, table_.buttonStem, k);
        if (!b) continue;
        b->gotoAndStop(kUp);
        armClick(b, kPressKey, [this, k] { press(k); });
    }
    for (const PairGroup& g : table_.groups)
        for (const char* lamp : g.lamps) stopAt(child(lamp), kUp);
}

void PairMatchingClip::press(int k) {
    rt::ClipPtr clip = clip_.lock();
    rt::ClipPtr button = numbered(clip, table_.buttonStem, k);
    if (!button || host_.flag(table_.solvedFlag)) return;
    button->gotoAndStop(kDown);
    const PairPress r = matching_.press(button->name());
    if (r.kind == PairPress::Missed) {
        for (int b = 1; b <= table_.buttons; ++b) stopAt(numbered(clip, table_.buttonStem, b), kUp);
        return;
    }
    if (r.kind != PairPress::Matched) return;
    const PairGroup& group = table_.groups[r.group];
    for (const char* name : group.buttons)
        if (rt::ClipPtr b = child(name)) b->setVisible(false);
    for (const char* lamp : group.lamps) stopAt(child(lamp), kDown);
    checkLamps();
}

// The solved test: every lamp lit.
void PairMatchingClip::checkLamps() {
    for (const PairGroup& g : table_.groups)
        for (const char* name : g.lamps) {
            rt::ClipPtr lamp = child(name);
            if (name && (!lamp || lamp->currentFrame() != kDown)) return;
        }
    host_.setFlag(table_.solvedFlag);
    host_.later(table_.openDelayMs, [weak = clip_] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

void PairMatchingClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
