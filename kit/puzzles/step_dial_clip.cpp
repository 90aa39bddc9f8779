/*
 * Steps numbered dials on a clip by button presses and opens the clip once they match an answer.
 * bind hooks start and stop to the clip; start arms the buttons and the skip unless the solved
 * flag is set, and each press steps its dials and then tests the whole panel. A match and the skip
 * both end in open. The dials' positions live only in the clips' current frames, so solved reads
 * them back from there.
 */
#include "kit/puzzles/step_dial_clip.h"

#include <vector>

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {
constexpr const char* kPressKey = "puzlFunc";

void armPress(const rt::ClipPtr& clip, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    // The key is cleared before it is added, so arming a button again on a later start leaves one
    // listener and one step per press.
    clip->removeEventListener(rt::EventType::MouseDown, kPressKey);
    clip->addEventListener(rt::EventType::MouseDown, kPressKey, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void disarmPress(const rt::ClipPtr& clip) {
    if (!clip) return;
    clip->setButtonMode(false);
    clip->removeEventListener(rt::EventType::MouseDown, kPressKey);
}
}  // namespace

void StepDialClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindEnds(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

void StepDialClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    // Each listener keeps a reference to its entry in the table, so the table's buttons must
    // outlive the armed clip.
    for (const StepButton& b : table_.dials.buttons) armPress(clip->child(b.name), [this, &b] { press(b); });
    for (size_t k = 1; k < table_.dials.answer.size(); ++k)
        if (rt::ClipPtr d = dial(static_cast<int>(k))) d->stop();
    armPuzzleSkip(host_, clip, table_.skip, table_.solvedFlag, [this] { skip(); });
}

void StepDialClip::press(const StepButton& button) {
    for (int k : button.dials) {
        if (k == 0) break;
        if (rt::ClipPtr d = dial(k)) d->gotoAndStop(nextDialFrame(d->currentFrame(), d->totalFrames()));
    }
    if (solved()) open();
}

bool StepDialClip::solved() const {
    std::vector<int> frames(table_.dials.answer.size(), 0);
    for (size_t k = 1; k < frames.size(); ++k) {
        rt::ClipPtr d = dial(static_cast<int>(k));
        // With a dial missing from the clip no press can solve the panel; the skip still opens it.
        if (!d) return false;
        frames[k] = d->currentFrame();
    }
    return dialsShowAnswer(table_.dials, frames);
}

void StepDialClip::skip() {
    if (!host_.flag(table_.solvedFlag)) open();
}

// The solve, pressed or skipped. The skip goes too: a second solve would open the panel twice.
void StepDialClip::open() {
    rt::ClipPtr clip = clip_.lock();
    if (clip) {
        for (const StepButton& b : table_.dials.buttons) disarmPress(clip->child(b.name));
        if (table_.skip.child) disarmClick(clip->child(table_.skip.child), table_.skip.key);
    }
    // Set before the delay, so a player who leaves while it runs gets the last frame from start on
    // return.
    host_.setFlag(table_.solvedFlag);
    host_.enablefalse();
    // when the player has left as it falls due, the lock is lifted instead
    host_.later(
        table_.openDelayMs,
        host_.inThisScene(
            [this, weak = rt::WeakClip(clip)] {
                // A live clip plays on with the lock still held; a clip that is gone has nothing
                // to play, so the lock is lifted here.
                if (rt::ClipPtr c = weak.lock())
                    c->gotoAndPlay(2);
                else
                    host_.enabletrue();
            },
            [this] { host_.enabletrue(); }),
        StepScope::Game);
}

void StepDialClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
