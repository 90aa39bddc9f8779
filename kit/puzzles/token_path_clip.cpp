#include "kit/puzzles/token_path_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {
constexpr const char* kPressKey = "allclickFun";
}  // namespace

void TokenPathClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

void TokenPathClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    path_.reset();
    for (int k = 1; k <= path_.cells(); ++k)
        if (rt::ClipPtr c = cell(k)) c->gotoAndStop(path_.picture(k));
    for (int d = 1; d <= table_.directions; ++d)
        armClick(numbered(clip, table_.directionStem, d), kPressKey, [this, d] { press(d); });
}

// The step, then the solved test.
void TokenPathClip::press(int direction) {
    const int from = path_.at();
    if (path_.step(direction)) {
        if (rt::ClipPtr c = cell(path_.at())) c->gotoAndStop(path_.picture(path_.at()));
        if (rt::ClipPtr c = cell(from)) c->gotoAndStop(path_.picture(from));
    }
    if (!path_.solved()) return;
    rt::ClipPtr clip = clip_.lock();
    for (int d = 1; d <= table_.directions; ++d) disarmClick(numbered(clip, table_.directionStem, d), kPressKey);
    host_.setFlag(table_.solvedFlag);
    host_.later(table_.openDelayMs, [weak = clip_] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

void TokenPathClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
