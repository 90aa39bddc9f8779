/*
 * Runs a puzzle solved by pressing buttons in the right order: entry_ judges each press and the
 * clip shows the result. start() either jumps to the last frame or has arm() attach the clicks.
 * Each click goes through press(), which opens the clip itself or, when the table names a confirm
 * button, leaves that to confirm(). open() sets the solved flag before the opening plays, and
 * press() and confirm() both refuse once it is set. stop() gives input back and offers the
 * rewards.
 */
#include "kit/puzzles/sequence_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {
constexpr const char* kPressKey = "ccfun";
constexpr const char* kConfirmKey = "lock1_fun";
}  // namespace

void SequenceClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

void SequenceClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    arm(clip);
}

// Every arming starts a new entry, unless the table keeps it from visit to visit.
void SequenceClip::arm(const rt::ClipPtr& clip) {
    clip_ = clip;
    if (!table_.keepsEntry) entry_.reset();
    if (table_.progress)
        if (rt::ClipPtr p = clip->child(table_.progress)) p->stop();
    for (int k = 1; k <= table_.buttons; ++k) {
        rt::ClipPtr b = button(k);
        if (!b) continue;
        // a stepping button moves on one frame per right press and must stay there
        if (table_.stepButtons) b->stop();
        // The handler keeps the name, not the clip, and press() looks the child up afresh on each
        // click.
        const std::string name = b->name();
        // Taking the old listener off first keeps one press per click when the same clip is armed
        // again.
        b->removeEventListener(rt::EventType::Click, kPressKey);
        b->addEventListener(rt::EventType::Click, kPressKey, [this, name](rt::Event&) { press(name); });
        b->setButtonMode(table_.handCursor);
    }
}

void SequenceClip::press(const std::string& name) {
    rt::ClipPtr clip = clip_.lock();
    if (!clip || host_.flag(table_.solvedFlag)) return;
    if (table_.pressGate && !host_.flag(table_.pressGate)) return;
    if (table_.pressSound) host_.playsound(table_.pressSound);
    if (table_.pressShows) showPress(clip, name);
    rt::ClipPtr pressed = clip->child(name);
    const SequencePress r = entry_.press(name);
    if (table_.glowMs > 0 && pressed) {
        pressed->filters() = {table_.glow};
        host_.later(table_.glowMs, [this, weak = rt::WeakClip(clip)] {
            if (!weak.lock()) return;
            // Every button loses all its filters here, not just the glow of the one pressed, so no
            // button can carry a lasting filter of its own while glowMs is in use.
            for (int k = 1; k <= table_.buttons; ++k)
                if (rt::ClipPtr b = button(k)) b->filters().clear();
        });
    }
    rt::ClipPtr progress = table_.progress ? clip->child(table_.progress) : nullptr;
    // Each accepted press moves the pressed button and the progress child on one frame: after
    // three, a progress child that began on frame 1 stands on 4. A cleared entry sends it and all
    // the buttons back to frame 1.
    if (table_.stepButtons) {
        if (r == SequencePress::Cleared) {
            if (progress) progress->gotoAndStop(1);
            for (int k = 1; k <= table_.buttons; ++k)
                if (rt::ClipPtr b = button(k)) b->gotoAndStop(1);
        } else {
            if (pressed) pressed->nextFrame();
            if (progress) progress->nextFrame();
        }
    }
    if (r == SequencePress::Cleared) return;
    if (table_.confirmButton) {
        // Armed by any accepted press, even before the entry is complete, because confirm() does
        // the testing.
        if (inCloseView(host_, table_.view))
            armClick(clip->child(table_.confirmButton), kConfirmKey, [this] { confirm(); });
        return;
    }
    if (r == SequencePress::Spelt && (!table_.solveGate || host_.flag(table_.solveGate))) open();
}

// Left before the time is up, the lock goes with the scene.
void SequenceClip::showPress(const rt::ClipPtr& clip, const std::string& name) {
    rt::ClipPtr shows = clip->child(table_.pressShows);
    // Frame 1 is the resting picture, so button k shows frame k + 1: button 3 gives frame 4.
    for (int k = 1; k <= table_.buttons; ++k)
        if (shows && name == table_.buttonStem + std::to_string(k)) shows->gotoAndStop(k + 1);
    host_.enablefalse();
    auto back = [this, weak = rt::WeakClip(shows)] {
        if (rt::ClipPtr s = weak.lock()) s->gotoAndStop(1);
        host_.enabletrue();
    };
    // A Scene step would be dropped on leaving, and the lock would stay on. The Game step leaves
    // the choice to inThisScene(): the full step in the same scene, the bare unlock after a
    // change.
    host_.later(table_.pressShowsMs, host_.inThisScene(back, [this] { host_.enabletrue(); }), StepScope::Game);
}

// The confirm button stays armed and nothing locks input, so a second click before the opening
// must not start it again: the solved flag, set at the first, turns it away.
void SequenceClip::confirm() {
    if (!entry_.spelt() || host_.flag(table_.solvedFlag)) return;
    if (table_.solveGate && !host_.flag(table_.solveGate)) return;
    open();
}

void SequenceClip::open() {
    for (int k = 1; k <= table_.buttons; ++k) disarmClick(button(k), kPressKey);
    if (table_.usedItem) host_.visiblefalse(table_.usedItem);
    host_.setFlag(table_.solvedFlag);
    auto opening = [this, weak = clip_] {
        rt::ClipPtr clip = weak.lock();
        // Going to a room needs no clip, while the two cases that play one would otherwise use a
        // null pointer.
        if (table_.opens != SequenceOpens::GoToRoom && !clip) return;
        // Taken as the opening begins, so input stays free during openDelayMs.
        if (table_.locksAtOpening) host_.enablefalse();
        if (table_.openSound) host_.playsound(table_.openSound);
        switch (table_.opens) {
            case SequenceOpens::PlayFromFrame2: clip->gotoAndPlay(2); break;
            case SequenceOpens::PlayFromStage: host_.playFromStage(clip, table_.goesTo); break;
            case SequenceOpens::GoToRoom: host_.goToRoom(table_.goesTo); break;
        }
    };
    // Leaving the scene during the delay drops the opening, but the flag is set already, so the
    // next start() goes to the last frame.
    if (table_.openDelayMs > 0)
        host_.later(table_.openDelayMs, opening);
    else
        opening();
}

void SequenceClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
    // A second reward with no child name is passed over without a warning.
    offerPuzzleReward(host_, clip, table_.secondReward);
}

}  // namespace wm::kit
