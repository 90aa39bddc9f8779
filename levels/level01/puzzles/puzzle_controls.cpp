#include "levels/level01/puzzles/puzzle_controls.h"

#include "levels/level01/puzzles/puzzle_host.h"

namespace wm::levels::level01 {

using rt::EventType;

void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    clip->removeEventListener(EventType::Click, key);
    clip->addEventListener(EventType::Click, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void disarmClick(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->removeEventListener(EventType::Click, key);
    clip->setButtonMode(false);
}

void bindPuzzleEnds(const rt::ClipPtr& clip, rt::WeakClip& current, std::function<void()> start,
                    std::function<void()> stop) {
    if (!clip) return;
    current = clip;
    clip->stop();
    rt::WeakClip weak = clip;
    clip->addFrameScript(1, [&current, weak, start = std::move(start)] {
        current = weak;
        start();
    });
    if (clip->totalFrames() > 1)
        clip->addFrameScript(clip->totalFrames(), [&current, weak, stop = std::move(stop)] {
            current = weak;
            stop();
        });
}

rt::ClipPtr numbered(const rt::ClipPtr& clip, const char* stem, int k) {
    return clip ? clip->child(stem + std::to_string(k)) : nullptr;
}

bool onLabel(const PuzzleHost& host, const std::string& label) {
    const rt::ClipPtr level = host.levelClip();
    return level && level->currentLabel() == label;
}

void backArrowResponds(const PuzzleHost& host, bool responds) {
    const rt::ClipPtr level = host.levelClip();
    if (rt::ClipPtr arrow = level ? level->child("downbtn") : nullptr) arrow->setMouseEnabled(responds);
}

void offerReward(PuzzleHost& host, const rt::ClipPtr& clip, int picture, const std::string& takenFlag) {
    const rt::ClipPtr oc = clip ? clip->child("oc") : nullptr;
    if (oc) host.offerReward(oc, picture, takenFlag, 1);
}

void armSkipButton(const rt::ClipPtr& clip, bool clue, const std::string& key, std::function<void()> onClick) {
    const rt::ClipPtr skip = clip ? clip->child("skip_btn") : nullptr;
    if (!skip) return;
    disarmClick(skip, key);
    skip->setVisible(clue);
    if (clue) armClick(skip, key, std::move(onClick));
}

}  // namespace wm::levels::level01
