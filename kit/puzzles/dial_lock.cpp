// Dial locks and four-clue locks in every family's form.
#include "kit/game/game_mc.h"

namespace wm::kit {

using rt::EventType;

namespace {

// What every form of lock holds: its dials, answer, flag, opening and confirm button.
std::shared_ptr<DialLock> newLock(int n, const std::string& flagName, GameMc::Answer answer, const std::string& label,
                                  const std::string& stem, const std::string& sound, const rt::ClipPtr& button) {
    // Shared, because the click listeners of the dials and the button each hold the lock and keep
    // it alive after lock_ or flock_ moves on to another.
    auto lock = std::make_shared<DialLock>();
    lock->num = n;
    lock->vstr = flagName;
    // Entry 0 is never compared: dial k is checked against ansarr[k]. Three dials that open on 4,
    // 2 and 7 need four entries, such as 0, 4, 2, 7.
    lock->ansarr = {answer.begin(), answer.end()};
    lock->curLabel = label;
    lock->Curname = stem;
    lock->Soundname = sound;
    lock->Llockname = button;
    return lock;
}

}  // namespace

void GameMc::openLock(const rt::ClipPtr& clip, int n, const std::string& flagName, Answer answer,
                      const std::string& clue, const std::string& label, const std::string& stem,
                      const std::string& sound, const rt::ClipPtr& button) {
    auto lock = newLock(n, flagName, answer, label, stem, sound, button);
    lock->cluestr = clue;
    // Replaces only the register; listeners of a lock armed earlier keep their own.
    lock_ = lock;
    armLock(lock, clip, form_.lockForm == LockForm::NineStopped);
}

void GameMc::openLock(const rt::ClipPtr& clip, int n, const std::string& flagName, Answer answer,
                      const std::string& clue, const std::string& label, const std::string& stem,
                      const std::string& sound, const rt::ClipPtr& button, const std::string& clickSound) {
    openLock(clip, n, flagName, answer, clue, label, stem, sound, button);
    // Set after arming, which is in time because dialClick reads it only when a dial is clicked.
    lock_->clkSound = clickSound;  // cliksnd
}

// Takes its arguments in another order than openLock, and stops the button whatever the level's
// lock form.
void GameMc::openLock1(const rt::ClipPtr& clip, const std::string& stem, int n, Answer answer,
                       const std::string& clue, const std::string& flagName, const std::string& label,
                       const rt::ClipPtr& button, const std::string& sound, const std::string& clickSound) {
    auto lock = newLock(n, flagName, answer, label, stem, sound, button);
    lock->cluestr = clue;
    lock->clkSound = clickSound;
    lock_ = lock;
    armLock(lock, clip, true);
}

void GameMc::FopenLock(const rt::ClipPtr& clip, int n, const std::string& flagName, Answer answer,
                       const std::array<std::string, 4>& clues, const std::string& label,
                       const std::string& stem, const std::string& sound, const rt::ClipPtr& button) {
    auto lock = newLock(n, flagName, answer, label, stem, sound, button);
    lock->fourClue = true;
    lock->clues = clues;
    // Kept apart from lock_, so a four-clue lock does not displace an ordinary one.
    flock_ = lock;
    armLock(lock, clip, false);
}

void GameMc::armLock(const std::shared_ptr<DialLock>& lock, const rt::ClipPtr& clip, bool stopButton) {
    if (!clip) {
        warn("a dial lock was armed without its clip");
        return;
    }
    lock->Mc = clip;
    clip->stop();
    // it answers once its clue (or all four) is seen: until then its "Locked until ..." shows
    std::vector<std::string> clues;
    // The first clue speaks for all four: if it is empty, the lock waits for none, and checkLock
    // uses the same test.
    if (lock->fourClue && !lock->clues[0].empty()) clues.assign(lock->clues.begin(), lock->clues.end());
    if (!lock->fourClue) clues.push_back(lock->cluestr);
    markWait(clip, std::move(clues));
    // Equal is already too few, since entry 0 is unused: four dials need five entries.
    if (static_cast<int>(lock->ansarr.size()) <= lock->num)
        warn("lock \"" + lock->vstr + "\" has fewer answers than dials; it cannot open");
    for (int k = 1; k <= lock->num; ++k) {
        rt::ClipPtr dial = clip->child(lock->Curname + std::to_string(k));
        // A missing dial is stored as null too, so dials[k - 1] still belongs to dial k. checkLock
        // then never gets past it, and the lock stays shut.
        lock->dials.push_back(dial);
        if (!dial) {
            warn("lock \"" + lock->vstr + "\" lacks its dial " + lock->Curname + std::to_string(k));
            continue;
        }
        dial->stop();
        dial->setButtonMode(true);
        // The dial holds this listener, so a strong pointer in it would keep the dial alive
        // through itself.
        rt::WeakClip weak = dial;
        // Arming the same clip again must not leave the former lock answering beside the new one.
        dial->removeEventListener(EventType::Click, "clk_fun");
        dial->addEventListener(EventType::Click, "clk_fun", [this, lock, weak](rt::Event&) {
            if (rt::ClipPtr d = weak.lock()) dialClick(lock, d);
        });
    }
    if (rt::ClipPtr b = lock->Llockname.lock()) {
        if (stopButton) b->stop();
        b->setButtonMode(true);
        b->removeEventListener(EventType::Click, "checkfun_open");
        b->addEventListener(EventType::Click, "checkfun_open", [this, lock](rt::Event&) { checkLock(lock); });
    }
}

// clk_fun / clk_fun1 / Fclk_fun: a dial of T frames rests on 1 to T - 1.
void GameMc::dialClick(const std::shared_ptr<DialLock>& lock, const rt::ClipPtr& dial) {
    if (lock->opened) return;
    // Four-clue locks never use clkSound; they take the sound from the level's form, or none.
    const bool ownSound = !lock->fourClue && (form_.lockForm == LockForm::Ten || form_.lockForm == LockForm::OpenLock1);
    const std::string sound = ownSound ? lock->clkSound : (form_.dialClickSound ? form_.dialClickSound : "");
    // families C and D sound the click before the dial moves, but level 11 after it
    const bool before = ownSound && !form_.dialSoundAfterStep;
    if (before) playsound(sound);
    dial->nextFrame();
    if (!before) playsound(sound);
    // With 11 frames, a click on frame 10 steps to 11 and goes straight back to 1, leaving ten
    // resting places.
    if (dial->currentFrame() >= dial->totalFrames()) dial->gotoAndStop(1);
    dialClicked();
    // Without a confirm button, each click on a dial tries the lock.
    if (!lock->Llockname.lock()) checkLock(lock);
}

// checkfun_open / checkfun_open1 / Fcheckfun_open
void GameMc::checkLock(const std::shared_ptr<DialLock>& lock) {
    if (lock->opened) return;
    for (int k = 1; k <= lock->num; ++k) {
        rt::ClipPtr dial = lock->dials[k - 1].lock();
        // A wrong dial, a lost one or a missing answer ends the check quietly; the listeners stay,
        // so the player can try again.
        if (!dial || k >= static_cast<int>(lock->ansarr.size()) || dial->currentFrame() != lock->ansarr[k])
            return;
    }
    if (lock->fourClue) {
        // With a first clue named, all four flags must be set before the right dials open the
        // lock.
        if (!lock->clues[0].empty())
            for (const std::string& c : lock->clues)
                if (!flag(c)) return;
        openTheLock(lock, false);
        return;
    }
    if (lock->cluestr.empty())
        openTheLock(lock, false);
    else if (flag(lock->cluestr))
        openTheLock(lock, true);
    // right dials, clue not seen yet: stays armed
}

void GameMc::openTheLock(const std::shared_ptr<DialLock>& lock, bool withClue) {
    // Set first, so dialClick and checkLock turn away whatever still reaches them while the lock
    // opens.
    lock->opened = true;
    for (const rt::WeakClip& w : lock->dials) {
        if (rt::ClipPtr d = w.lock()) {
            d->setButtonMode(false);
            d->removeEventListener(EventType::Click, "clk_fun");
        }
    }
    rt::ClipPtr button = lock->Llockname.lock();
    if (button) {
        button->setButtonMode(false);
        button->removeEventListener(EventType::Click, "checkfun_open");
    }
    rt::ClipPtr mc = lock->Mc.lock();
    // Decides about the input lock as well as the playing: if the clip has no such label, no last
    // frame would come to lift it.
    const bool plays = mc && mc->hasLabel(lock->curLabel);
    if (!plays) warn("lock \"" + lock->vstr + "\" has no label \"" + lock->curLabel + "\" to play");
    if (!lock->Soundname.empty()) playsound(lock->Soundname);
    if (plays) enablefalse();  // the clip's own last frame lifts it
    // Set even when there is nothing to play, so the lock counts as solved all the same.
    setFlag(lock->vstr);
    if (!lock->fourClue) {
        // WithClue turns the button to frame 2 only if the lock had a clue; Always does so for a
        // lock without one too.
        const bool frame2 = form_.confirmFrame2 == ConfirmFrame2::Always ||
                            (form_.confirmFrame2 == ConfirmFrame2::WithClue && withClue);
        if (button && frame2) button->gotoAndStop(2);
        lockOpened(withClue);
    }
    // Played last, so the flag is set and lockOpened has run before the opening starts.
    if (plays) mc->gotoAndPlay(lock->curLabel);
}

}  // namespace wm::kit
