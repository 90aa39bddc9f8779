// Stage pointer input: hit targets, bubbling dispatch, click pairing and the one drag.
#include <algorithm>

#include "runtime/display/stage.h"
#include "runtime/display/stage_impl.h"

namespace wm::rt {

namespace {

bool ownHit(const Clip& c, const Matrix& m, Point p) {
    if (const auto& s = c.shape()) {
        return s->w > 0 && s->h > 0 && Rect{s->x, s->y, s->w, s->h}.contains(m.inverted().apply(p));
    }
    if (c.isText()) {
        const auto& t = *c.textDesc();
        double chars = std::max<size_t>(1, t.text.size());
        return Rect{0, 0, chars * t.size * 0.6, t.size * 1.25}.contains(m.inverted().apply(p));
    }
    return false;
}

// Anything visible in c's subtree under p, whatever its own pointer switches.
bool anyHit(const Clip& c, const Matrix& m, Point p) {
    if (ownHit(c, m, p)) return true;
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->visible() && anyHit(**it, m * (*it)->localMatrix(), p)) return true;
    return false;
}

ClipPtr hitIn(const ClipPtr& c, const Matrix& parent, Point p) {
    if (!c->visible()) return nullptr;
    Matrix m = parent * c->localMatrix();
    if (!c->mouseChildren()) {
        // Takes its subtree's hits as its own, or, not enabled either, lets them through.
        if (!c->mouseEnabled()) return nullptr;
        return anyHit(*c, m, p) ? c : nullptr;
    }
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (ClipPtr r = hitIn(*it, m, p)) return r;
    if (c->mouseEnabled() && ownHit(*c, m, p)) return c;
    return nullptr;
}

void bubble(EventType type, const ClipPtr& target, Point p) {
    // The path is fixed before any handler runs, so a handler may take clips off the display.
    std::vector<ClipPtr> path;
    for (ClipPtr c = target; c; c = c->parentPtr()) path.push_back(c);
    Event e{type, target, nullptr, p};
    for (const auto& c : path) {
        c->dispatchHere(e);
        if (e.propagationStopped) break;
    }
}

}  // namespace

ClipPtr Stage::hitTarget(Point p) const { return hitIn(root_, Matrix{}, p); }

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
