#include "levels/level06/common/steps.h"

#include <cctype>
#include <cstdio>

#include "levels/level06/game_mc6.h"

namespace wm::levels::level06 {

void markButton(const rt::ClipPtr& hotspot) {
    if (!hotspot) return;
    hotspot->setButtonMode(true);
    hotspot->setMouseChildren(false);
}

void levelWarn(const GameMc6& g, const std::string& message) {
    const std::string line = "GameMc6: " + message;
    if (g.log)
        g.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void bindFrame(const rt::ClipPtr& clip, int frame, ClipStep step) {
    if (!clip || !step) return;
    rt::WeakClip weak = clip;
    clip->addFrameScript(frame > 0 ? frame : clip->totalFrames(), [weak, step = std::move(step)] {
        if (rt::ClipPtr c = weak.lock()) step(c);
    });
}

void bindLabel(const rt::ClipPtr& clip, const std::string& label, ClipStep step) {
    if (!clip || !step) return;
    if (std::optional<int> f = clip->frameOf(label)) bindFrame(clip, *f, std::move(step));
}

void toLabel(const rt::ClipPtr& clip, const std::string& label) {
    if (clip && clip->hasLabel(label)) clip->gotoAndStop(label);
}

void toFrame(const rt::ClipPtr& clip, int frame) {
    if (clip) clip->gotoAndStop(frame > 0 ? frame : clip->totalFrames());
}

void hideOnce(GameMc6& g, const rt::ClipPtr& clip, const char* flag) {
    if (clip && flag && g.flag(flag)) clip->setVisible(false);
}

void disarmClick(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->setButtonMode(false);
    clip->removeEventListener(rt::EventType::Click, key);
}

int numberIn(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    int n = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) n = n * 10 + (name[i] - '0');
    return n;
}

}  // namespace wm::levels::level06
