// Stage: the root container and the per-tick timeline advance and enter-frame dispatch.
#include "runtime/display/stage.h"

#include "runtime/display/clip_impl.h"
#include "runtime/display/scratch.h"
#include "runtime/display/stage_impl.h"
#include "runtime/display/tree_index.h"

namespace wm::rt {

Stage::Stage(double width, double height)
    : width_(width), height_(height), root_(Clip::create("stage")), impl_(std::make_unique<Impl>()) {
    root_->stageRef_ = this;
    TreeIndex::setStage(*root_, this);
}

Stage::~Stage() {
    root_->stageRef_ = nullptr;
    if (!root_->parent()) TreeIndex::setStage(*root_, nullptr);  // the tree may outlive us
}

void Stage::advanceTimelines() {
    // First every playing clip moves (children made by a move are not in the list, so they do not
    // also move this tick), then the arrivals' scripts run from the top down.
    ScratchPart<ClipPtr> playing(clipScratch());
    TreeIndex::collectMovers(root_, playing.vector());
    for (size_t i = playing.begin(), end = playing.end(); i < end; ++i) {
        Clip& c = *playing[i];
        if (c.stage() == this) TimelineAccess::advance(c);  // else taken off by an earlier move
    }
    TimelineAccess::flush(*root_);
}

void Stage::dispatchEnterFrame() {
    ScratchPart<ClipPtr> listening(clipScratch());
    TreeIndex::collectHearers(root_, listening.vector());
    for (size_t i = listening.begin(), end = listening.end(); i < end; ++i) {
        ClipPtr c = listening[i];
        if (c->stage() != this) continue;  // taken off by an earlier handler
        Event e{EventType::EnterFrame, c, c, {}};
        c->dispatchHere(e);
    }
}

}  // namespace wm::rt
