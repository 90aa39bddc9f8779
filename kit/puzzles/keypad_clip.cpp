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
}

void KeypadClip::show() {
    rt::ClipPtr clip = clip_.lock();
    if (rt::ClipPtr box = clip && table_.display ? clip->child(table_.display) : nullptr) box->setText(entered_);
}

void KeypadClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    entered_.clear();
    show();
    for (int d = 0; d <= 9; ++d) {
        rt::ClipPtr k = key(d);
        if (!k) {
            host_.warn(std::string(table_.name) + " lacks its key " + table_.keyStem + std::to_string(d));
            continue;
        }
        k->gotoAndStop(1);
        armClick(k, kKeyKey, [this, d] { digit(d); });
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

void KeypadClip::digit(int d) {
    if (table_.pressSound) host_.playsound(table_.pressSound);
    if (rt::ClipPtr k = key(d)) k->gotoAndStop(2);
    entered_ += std::to_string(d);
    show();
}

void KeypadClip::clear() {
    if (table_.pressSound) host_.playsound(table_.pressSound);
    for (int d = 0; d <= 9; ++d)
        if (rt::ClipPtr k = key(d)) k->gotoAndStop(1);
    entered_.clear();
    show();
}

void KeypadClip::enter() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip || host_.flag(table_.solvedFlag) || entered_ != table_.code) return;
    if (table_.gate && !host_.flag(table_.gate)) return;
    host_.setFlag(table_.solvedFlag);
    for (int d = 0; d <= 9; ++d) disarmClick(key(d), kKeyKey);
    disarmClick(clip->child(table_.clearKey), kKeyKey);
    disarmClick(clip->child(table_.enterKey), kKeyKey);
    if (table_.usedItem) host_.visiblefalse(table_.usedItem);
    if (clip->hasLabel(table_.openLabel))
        clip->gotoAndPlay(table_.openLabel);
    else
        host_.warn(std::string(table_.name) + " has no label \"" + table_.openLabel + "\" to open by");
}

void KeypadClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
