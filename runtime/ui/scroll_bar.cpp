/*
 * Converts between a thumb clip's y and a fraction of its travel, and turns a stage drag into
 * callback reports. A press on the thumb starts the drag and hangs move and release listeners on
 * the stage's root; both lead to check(), which calls back only when the fraction differs from the
 * last one reported. The range is measured afresh from the clips' bounds on each use, so
 * position() follows a thumb or track moved by other code.
 */
#include "runtime/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/stage.h"

namespace wm::rt {

namespace {

int nextBarId = 1;

// c's bounds in the space of `space` (null: stage space).
Rect boundsIn(const Clip& c, const Clip* space) {
    Rect s = c.stageBounds();
    if (!space) return s;
    // Two opposite corners are converted; min and abs keep the size positive when the space is
    // mirrored.
    Point a = space->globalToLocal({s.x, s.y}), b = space->globalToLocal({s.x + s.w, s.y + s.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

ScrollBar::ScrollBar(ClipPtr track, ClipPtr thumb, Callback onChange)
    : track_(std::move(track)), thumb_(std::move(thumb)), onChange_(std::move(onChange)),
      key_("ScrollBar#" + std::to_string(nextBarId++)) {
    if (!track_ || !thumb_) return;
    thumb_->addEventListener(EventType::MouseDown, key_, [this](Event&) { onThumbDown(); });
    // Taking the art's starting place as already reported keeps a press and release without
    // movement from calling back.
    reported_ = position();
}

std::unique_ptr<ScrollBar> ScrollBar::bind(const ClipPtr& graphics, Callback onChange, std::string* why) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<ScrollBar> {
        if (why) *why = "scroll bar: " + what;
        return nullptr;
    };
    if (!graphics) return fail("no graphics clip");
    for (const char* part : {"track", "thumb"})
        if (!graphics->child(part))
            return fail("clip \"" + graphics->name() + "\" has no child \"" + part + "\"");
    return std::make_unique<ScrollBar>(graphics->child("track"), graphics->child("thumb"), std::move(onChange));
}

ScrollBar::~ScrollBar() {
    // The listeners capture this, and the clips are shared and may outlive the bar, so they must
    // go before it does.
    if (thumb_) thumb_->removeEventListener(EventType::MouseDown, key_);
    if (dragging_) {
        if (ClipPtr root = stageRoot_.lock()) {
            root->removeEventListener(EventType::PointerMove, key_);
            root->removeEventListener(EventType::MouseUp, key_);
            if (Stage* s = root->stage(); s && s->dragging() == thumb_) s->stopDrag();
        }
    }
}

ScrollBar::Range ScrollBar::range() const {
    if (!track_ || !thumb_) return {};
    const Clip* space = thumb_->parent();
    Rect track = boundsIn(*track_, space);
    Rect thumb = boundsIn(*thumb_, space);
    // With a centred origin, a thumb 20 high at y 50 has its top at 40, so edge is -10; on a track
    // from 0 to 100 that gives top 10 and travel 80, and y runs from 10 to 90.
    double edge = thumb.y - thumb_->y();  // from the thumb's origin to its top edge
    return {track.y - edge, std::max(0.0, track.h - thumb.h)};
}

double ScrollBar::position() const {
    Range r = range();
    if (r.travel <= 0) return 0;
    return std::clamp((thumb_->y() - r.top) / r.travel, 0.0, 1.0);
}

void ScrollBar::setPosition(double fraction) {
    if (!thumb_) return;
    double f = fraction > 0 ? std::min(fraction, 1.0) : 0;  // NaN too
    Range r = range();
    thumb_->setY(r.top + f * r.travel);
    // Recorded as reported, so the next check() doesn't take this move for the user's.
    reported_ = position();
}

void ScrollBar::onThumbDown() {
    Stage* stage = thumb_->stage();
    if (!stage) return;
    Range r = range();
    // The zero width holds x still; only y can change.
    stage->startDrag(thumb_, Rect{thumb_->x(), r.top, 0, r.travel});
    stageRoot_ = stage->root();
    dragging_ = true;
    // Bubbled pointer events all reach the stage's root, wherever the pointer is.
    stage->root()->addEventListener(EventType::PointerMove, key_, [this](Event&) { check(); });
    stage->root()->addEventListener(EventType::MouseUp, key_, [this](Event&) { onRelease(); });
}

void ScrollBar::onRelease() {
    if (ClipPtr root = stageRoot_.lock()) {
        root->removeEventListener(EventType::PointerMove, key_);
        root->removeEventListener(EventType::MouseUp, key_);
        if (Stage* s = root->stage(); s && s->dragging() == thumb_) s->stopDrag();
    }
    dragging_ = false;
    check();  // last: the callback may end this bar
}

void ScrollBar::check() {
    double p = position();
    if (p == reported_) return;
    // Stored before the call: the callback may call setPosition(), which writes reported_ itself,
    // or destroy the bar.
    reported_ = p;
    if (onChange_) onChange_(p);
}

}  // namespace wm::rt
