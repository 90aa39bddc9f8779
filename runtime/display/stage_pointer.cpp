// Stage pointer input: hit targets, bubbling dispatch, click pairing and the one drag.
#include <algorithm>
#include <cmath>

#include "runtime/display/clip_impl.h"
#include "runtime/display/scratch.h"
#include "runtime/display/stage.h"
#include "runtime/display/stage_impl.h"

namespace wm::rt {

namespace {

// p, in c's parent's space, in c's own space; false when c is scaled to nothing (it has no area).
// One step per clip, so the walk never builds or inverts a whole matrix.
bool toLocal(const Clip& c, Point p, Point& out) {
    if (c.rotation() == 0) {
        double sx = c.scaleX(), sy = c.scaleY();
        if (sx == 0 || sy == 0) return false;
        double dx = p.x - c.x(), dy = p.y - c.y();
        out = {sx == 1 ? dx : dx / sx, sy == 1 ? dy : dy / sy};
        return true;
    }
    Matrix m = c.localMatrix();
    if (m.a * m.d - m.b * m.c == 0) return false;
    out = m.inverted().apply(p);
    return true;
}

// p in c's own space.
bool ownHit(const Clip& c, Point p) {
    auto area = ownArea(c);
    return area && !area->empty() && area->contains(p);
}

// Whether anything in c's subtree could take p (in c's space): a subtree lies inside its bounds.
// A hair of slack keeps rounding in the bounds from turning away a point on an edge. A clip with
// no children is tested as it is: its bounds are its own area.
bool mayHit(const Clip& c, Point p) {
    if (c.children().empty()) return true;
    Rect b = c.localBounds();
    if (!std::isfinite(b.x + b.y + b.w + b.h)) return true;  // no sound rectangle to go by
    if (b.empty()) return false;
    double e = 1e-9 * (1 + std::abs(b.x) + std::abs(b.y) + b.w + b.h);
    return p.x >= b.x - e && p.x <= b.x + b.w + e && p.y >= b.y - e && p.y <= b.y + b.h + e;
}

// Anything visible in c's subtree under p (in c's space), whatever its own pointer switches.
bool anyHit(const Clip& c, Point p) {
    if (ownHit(c, p)) return true;
    const auto& kids = c.children();
    Point q;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->visible() && toLocal(**it, p, q) && mayHit(**it, q) && anyHit(**it, q)) return true;
    return false;
}

// p in c's parent's space.
ClipPtr hitIn(const ClipPtr& c, Point p) {
    Point q;
    if (!c->visible() || !toLocal(*c, p, q) || !mayHit(*c, q)) return nullptr;
    if (!c->mouseChildren()) {
        // Takes its subtree's hits as its own, or, not enabled either, lets them through.
        if (!c->mouseEnabled()) return nullptr;
        return anyHit(*c, q) ? c : nullptr;
    }
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (ClipPtr r = hitIn(*it, q)) return r;
    if (c->mouseEnabled() && ownHit(*c, q)) return c;
    return nullptr;
}

void bubble(EventType type, const ClipPtr& target, Point p) {
    // The path is fixed before any handler runs, so a handler may take clips off the display.
    ScratchPart<ClipPtr> path(clipScratch());
    for (ClipPtr c = target; c; c = c->parentPtr()) path.vector().push_back(c);
    Event e{type, target, nullptr, p};
    for (size_t i = path.begin(), end = path.end(); i < end; ++i) {
        ClipPtr c = path[i];
        c->dispatchHere(e);
        if (e.propagationStopped) break;
    }
}

}  // namespace

ClipPtr Stage::hitTarget(Point p) const { return hitIn(root_, p); }

void Stage::pointerDown(Point p) {
    pointerMove(p);
    ClipPtr target = hitTarget(p);
    if (!target) target = root_;
    impl_->pressed = target;
    bubble(EventType::MouseDown, target, p);
}

void Stage::pointerUp(Point p) {
    pointerMove(p);
    ClipPtr target = hitTarget(p);
    if (!target) target = root_;
    ClipPtr pressed = impl_->pressed.lock();
    impl_->pressed.reset();
    bubble(EventType::MouseUp, target, p);
    if (pressed == target) bubble(EventType::Click, target, p);
}

void Stage::pointerMove(Point p) {
    bool moved = p.x != pointer_.x || p.y != pointer_.y;
    pointer_ = p;
    if (ClipPtr d = impl_->dragged.lock()) {
        Clip* parent = d->parent();
        Point at = parent ? parent->globalToLocal(p) : p;
        double x = at.x + impl_->dragOffset.x, y = at.y + impl_->dragOffset.y;
        if (const auto& b = impl_->dragBounds) {
            x = std::clamp(x, std::min(b->x, b->x + b->w), std::max(b->x, b->x + b->w));
            y = std::clamp(y, std::min(b->y, b->y + b->h), std::max(b->y, b->y + b->h));
        }
        d->setX(x);
        d->setY(y);
    }
    if (!moved) return;
    ClipPtr target = hitTarget(p);
    bubble(EventType::PointerMove, target ? target : root_, p);
}

void Stage::pointerLeave() {
    Event e{EventType::PointerLeave, root_, root_, pointer_};
    root_->dispatchHere(e);
}

void Stage::startDrag(const ClipPtr& clip, std::optional<Rect> bounds) {
    impl_->dragged = clip;
    impl_->dragBounds = bounds;
    if (!clip) return;
    Clip* parent = clip->parent();
    Point at = parent ? parent->globalToLocal(pointer_) : pointer_;
    impl_->dragOffset = {clip->x() - at.x, clip->y() - at.y};
}

void Stage::stopDrag() {
    impl_->dragged.reset();
    impl_->dragBounds.reset();
}

ClipPtr Stage::dragging() const { return impl_->dragged.lock(); }

}  // namespace wm::rt
