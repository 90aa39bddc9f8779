/*
 * Takes card clicks in twos, hands each two to the ShuffleMemory and then plays the shuffle passes
 * as tweens. Control runs from choose to runPass, from there to passEnded once per card, back to
 * runPass while passes remain, and at last to shuffled, which opens the clip if the memory is
 * solved. pass_ is above 0 for that whole stretch and makes choose refuse clicks. The logic moves
 * its faces only when a pass has ended, so the slides always start from the homes.
 */
#include "kit/puzzles/shuffle_memory_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"
#include "runtime/tween/tween.h"

namespace wm::kit {

namespace {
constexpr const char* kCardKey = "cardfun";
}  // namespace

void ShuffleMemoryClip::cover(int k, int frame) const {
    if (rt::ClipPtr c = card(k))
        if (rt::ClipPtr m = c->child(table_.cover)) m->gotoAndStop(frame);
}

void ShuffleMemoryClip::start(const rt::ClipPtr& clip) {
    clip_ = clip;
    // Tween ends of an earlier showing carry the old number and are dropped, so they cannot count
    // towards a pass of this one.
    ++visit_;
    first_ = pass_ = ended_ = 0;
    memory_.dealFaces();
    homes_ = placeHomes(host_, clip, table_.name, table_.cardStem, memory_.cards(), [this](const rt::ClipPtr& c, int k) {
        c->gotoAndStop(memory_.face(k));
        if (rt::ClipPtr m = c->child(table_.cover)) m->gotoAndStop(1);
        armClick(c, kCardKey, [this, k] { choose(k); });
    });
    armPuzzleSkip(host_, clip, table_.skip, table_.solvedFlag, [this] { skip(); });
}

void ShuffleMemoryClip::choose(int k) {
    if (pass_ > 0 || host_.flag(table_.solvedFlag)) return;
    cover(k, 2);
    if (table_.clickSound) host_.playsound(table_.clickSound);
    if (first_ == 0) {
        first_ = k;
        return;
    }
    // The result is not needed here: the shuffle runs either way, and shuffled() asks the memory
    // what was found. The same card clicked twice also lands here and does not count.
    memory_.attempt(first_, k, !table_.pairGate || host_.flag(table_.pairGate));
    first_ = 0;
    host_.enablefalse();
    pass_ = 1;
    runPass();
}

// Every face shown, then each card slides to the place its pass gives it.
void ShuffleMemoryClip::runPass() {
    const std::span<const int> pass = table_.memory.passes[pass_ - 1];
    ended_ = 0;
    const int visit = visit_;
    const auto done = host_.inThisScene([this, visit] { if (visit == visit_) passEnded(); },
                                        [this, visit] {
                                            if (visit != visit_) return;
                                            pass_ = 0;
                                            host_.enabletrue();
                                        });
    for (int k = 1; k <= memory_.cards(); ++k) {
        cover(k, 2);
        // A card the pass does not list, or sends off the table, slides to its own home. It still
        // gets a tween, because passEnded waits for one end per card.
        const int to = k < static_cast<int>(pass.size()) ? pass[k] : k;
        const rt::Point p = to >= 1 && to < static_cast<int>(homes_.size()) ? homes_[to] : homes_[k];
        host_.tweens().tween(card(k), {{rt::TweenProp::X, p.x}, {rt::TweenProp::Y, p.y}}, table_.passSeconds,
                             rt::Ease::QuadOut, done);
    }
}

void ShuffleMemoryClip::passEnded() {
    // With 12 cards the first 11 ends return here and the twelfth goes on.
    if (++ended_ < memory_.cards()) return;
    // The faces move before the cards jump home. If card 1 slid to place 2, card 2 now shows that
    // face there, so the jump does not change the picture.
    memory_.shuffle(table_.memory.passes[pass_ - 1]);
    for (int k = 1; k <= memory_.cards(); ++k)
        if (rt::ClipPtr c = card(k)) {
            c->setX(homes_[k].x);
            c->setY(homes_[k].y);
            c->gotoAndStop(memory_.face(k));
        }
    if (pass_ < static_cast<int>(table_.memory.passes.size())) {
        ++pass_;
        return runPass();
    }
    shuffled();
}

void ShuffleMemoryClip::shuffled() {
    pass_ = 0;
    // Found pairs are known by face, not by card, so they stay uncovered wherever the passes took
    // them.
    for (int k = 1; k <= memory_.cards(); ++k) cover(k, memory_.found(memory_.face(k)) ? 2 : 1);
    host_.enabletrue();
    if (memory_.solved()) open();
}

void ShuffleMemoryClip::skip() {
    if (!host_.flag(table_.solvedFlag)) open();
}

void ShuffleMemoryClip::open() {
    rt::ClipPtr clip = clip_.lock();
    for (int k = 1; k <= memory_.cards(); ++k) disarmClick(card(k), kCardKey);
    if (clip && table_.skip.child) disarmClick(clip->child(table_.skip.child), table_.skip.key);
    // Set before the delay, so that a skip while the opening waits does not open a second time.
    host_.setFlag(table_.solvedFlag);
    host_.later(table_.openDelayMs, [this, weak = rt::WeakClip(clip)] {
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        if (table_.openSound) host_.playsound(table_.openSound);
        c->gotoAndPlay(table_.openLabel);
    });
}

}  // namespace wm::kit
