// Stage: the root container and the per-tick timeline advance and enter-frame dispatch.
#include "runtime/display/stage.h"

#include "runtime/display/clip_impl.h"
#include "runtime/display/stage_impl.h"

namespace wm::rt {

namespace {

// Preorder: parents before children, children in index order.
template <class Keep>
void collect(Clip& c, std::vector<ClipPtr>& out, const Keep& keep) {
    for (const ClipPtr& k : c.children()) {
        if (keep(*k)) out.push_back(k);
        collect(*k, out, keep);
    }
}

}  // namespace

Stage::Stage(double width, double height)
    : width_(width), height_(height), root_(Clip::create("stage")), impl_(std::make_unique<Impl>()) {
    root_->stageRef_ = this;
}

Stage::~Stage() { root_->stageRef_ = nullptr; }

void Stage::advanceTimelines() {
    // First every playing clip moves (children made by a move are not in the list, so they do not
    // also move this tick), then the arrivals' scripts run from the top down.
    std::vector<ClipPtr> playing;
    if (root_->isPlaying() && root_->totalFrames() > 1) playing.push_back(root_);
    collect(*root_, playing, [](const Clip& c) { return c.isPlaying() && c.totalFrames() > 1; });
    for (const auto& c : playing)
        if (c->stage() == this) TimelineAccess::advance(*c);
    TimelineAccess::flush(root_);
}

void Stage::dispatchEnterFrame() {
    std::vector<ClipPtr> listening;
    auto hears = [](const Clip& c) { return c.hasListeners(EventType::EnterFrame); };
    if (hears(*root_)) listening.push_back(root_);
    collect(*root_, listening, hears);
    for (const auto& c : listening) {
        if (c->stage() != this) continue;  // taken off by an earlier handler
        Event e{EventType::EnterFrame, c, c, {}};
        c->dispatchHere(e);
    }
}

}  // namespace wm::rt
