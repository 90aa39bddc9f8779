/*
 * Runs a keypad clip from its table. bind() hooks the clip's frames; start() then arms the keys at
 * once or, with a switch, arms that first and leaves the keys to keys() on keysFrame. Presses
 * build up entered_, which show() copies to the text box and enter() compares with the code. A
 * match sets the solved flag, quiets the keys and leads to open(), whose animation ends at the
 * last frame, where stop() finishes with the reward.
 */
#include "kit/puzzles/keypad_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {
constexpr const char* kKeyKey = "keyfun";
}  // namespace

void KeypadClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    entered_.clear();
    show();
    bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
    if (table_.switchKey) bindFrame(clip, table_.keysFrame, [this](const rt::ClipPtr& c) { keys(c); });
}

void KeypadClip::show() {
    rt::ClipPtr clip = clip_.lock();
    rt::ClipPtr box = clip && table_.display ? clip->child(table_.display) : nullptr;
    if (!box) return;
    // With shownLength 4, an entry of 123456 shows as 1234, yet enter() still compares all six
    // digits.
    box->setText(table_.shownLength ? entered_.substr(0, table_.shownLength) : entered_);
}

void KeypadClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    // On a return after the solve the keys are not armed again; the last frame leads to stop().
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    entered_.clear();
    show();
    if (!table_.switchKey) return armKeys(clip);
    rt::ClipPtr s = clip->child(table_.switchKey);
    if (!s) return host_.warn(std::string(table_.name) + " lacks its switch " + table_.switchKey);
    armClick(s, kKeyKey, [this] {
        rt::ClipPtr c = clip_.lock();
        if (!c) return;
        disarmClick(c->child(table_.switchKey), kKeyKey);
        if (table_.switchedFlag) host_.setFlag(table_.switchedFlag);
        c->gotoAndStop(table_.keysFrame);
    });
}

void KeypadClip::keys(const rt::ClipPtr& clip) {
    host_.enabletrue();
    clip->stop();
    clip_ = clip;
    armKeys(clip);
}

void KeypadClip::armKeys(const rt::ClipPtr& clip) {
    for (int k = table_.firstKey; k <= lastKey(); ++k) {
        rt::ClipPtr key = this->key(k);
        if (!key) {
            host_.warn(std::string(table_.name) + " lacks its key " + table_.keyStem + std::to_string(k));
            // A missing key is reported and passed over, so the remaining ones still work.
            continue;
        }
        if (table_.litKeys) key->gotoAndStop(1);
        armClick(key, kKeyKey, [this, k] { press(k); });
    }
    if (rt::ClipPtr c = clip->child(table_.clearKey)) {
        c->gotoAndStop(1);
        armClick(c, kKeyKey, [this] { clear(); });
    }
    if (rt::ClipPtr e = clip->child(table_.enterKey)) {
        e->gotoAndStop(1);
        armClick(e, kKeyKey, [this] { enter(); });
    }
}

void KeypadClip::press(int key) {
    // Guards the index into keyTexts below: ten texts and firstKey 0 let 0 to 9 through.
    if (key < table_.firstKey || key > lastKey()) return;
    if (table_.pressSound) host_.playsound(table_.pressSound);
    if (rt::ClipPtr k = this->key(key); k && table_.litKeys) k->gotoAndStop(2);
    entered_ += table_.keyTexts[static_cast<std::size_t>(key)];
    show();
}

void KeypadClip::clear() {
    if (table_.pressSound) host_.playsound(table_.pressSound);
    if (table_.litKeys)
        for (int k = table_.firstKey; k <= lastKey(); ++k)
            if (rt::ClipPtr key = this->key(k)) key->gotoAndStop(1);
    entered_.clear();
    show();
}

void KeypadClip::enter() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip || host_.flag(table_.solvedFlag)) return;
    // The level's code source wins over the table. A null table code becomes an empty string,
    // since a std::string must not be built from nullptr.
    const std::string code = code_ ? code_() : table_.code ? table_.code : "";
    if (code.empty()) return host_.warn(std::string(table_.name) + " has no code to open by");
    // A wrong entry is kept, so after a failed 12 the next key 3 makes 123 until clear() empties
    // it.
    if (entered_ != code) return;
    // With the gate unset the right entry also stays, and enter works once the gate flag is set.
    if (table_.gate && !host_.flag(table_.gate)) return;
    // Set before the delay, so a second enter() returns at its first test and a revisit finds the
    // puzzle solved.
    host_.setFlag(table_.solvedFlag);
    for (int k = table_.firstKey; k <= lastKey(); ++k) disarmClick(key(k), kKeyKey);
    disarmClick(clip->child(table_.clearKey), kKeyKey);
    disarmClick(clip->child(table_.enterKey), kKeyKey);
    if (table_.usedItem) host_.visiblefalse(table_.usedItem);
    if (table_.openDelayMs <= 0) return open();
    // open() locks the clip again when it runs and does nothing if the clip has gone meanwhile.
    host_.later(table_.openDelayMs, [this] { open(); });
}

void KeypadClip::open() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    // A label that is named but absent ends in the warning; openFrame is tried just when no label
    // is named.
    if (table_.openLabel && clip->hasLabel(table_.openLabel)) return clip->gotoAndPlay(table_.openLabel);
    if (!table_.openLabel && table_.openFrame >= 1 && table_.openFrame <= clip->totalFrames())
        return clip->gotoAndPlay(table_.openFrame);
    host_.warn(std::string(table_.name) + " has no " +
               (table_.openLabel ? std::string("label \"") + table_.openLabel + "\""
                                 : "frame " + std::to_string(table_.openFrame)) +
               " to open by");
}

void KeypadClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
