// Clip: identity, children, display properties, space conversion and listeners.
#include "runtime/display/clip.h"

#include <cmath>
#include <iostream>

#include "runtime/display/clip_impl.h"
#include "runtime/display/scratch.h"
#include "runtime/display/stage.h"
#include "runtime/display/tree_index.h"

namespace wm::rt {

namespace {

// Accessors that return references hand these out for a clip without a symbol, so the reference
// never points at a temporary.
const std::string kNoName;
const std::vector<LabelDesc> kNoLabels;

size_t slotOf(EventType t) { return static_cast<size_t>(t); }

}  // namespace

Clip::Clip() : impl_(std::make_unique<Impl>()) {}

Clip::~Clip() {
    // Children that outlive us (held elsewhere) must not point at a dead parent.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->impl_->timelineParent = nullptr;
    }
}

ClipPtr Clip::create(const std::string& name) {
    ClipPtr c(new Clip());
    c->name_ = name;
    return c;
}

const std::string& Clip::symbolName() const { return symbol_ ? symbol_->name : kNoName; }

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

const std::vector<LabelDesc>& Clip::labels() const { return symbol_ ? symbol_->labels : kNoLabels; }

// Picks the label with the highest frame not past the current one. With labels at 1 and 10, frame
// 5 gives the first and frame 12 the second; before the first label the result is empty. Of two
// labels on one frame the later in the list wins, because of the >=.
std::string Clip::currentLabel() const {
    const LabelDesc* best = nullptr;
    for (const auto& l : labels())
        if (l.frame <= frame_ && (!best || l.frame >= best->frame)) best = &l;
    return best ? best->name : std::string();
}

std::optional<int> Clip::frameOf(const std::string& label) const {
    for (const auto& l : labels())
        if (l.name == label) return l.frame;
    return std::nullopt;
}

// --- children

ClipPtr Clip::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

ClipPtr Clip::child(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Descends one name at a time from this clip. Empty parts are skipped, so "/a//b/" finds the same
// clip as "a/b", and a path with no names at all gives null, not this clip.
ClipPtr Clip::find(const std::string& slashPath) const {
    const Clip* at = this;
    ClipPtr found;
    size_t start = 0;
    while (start <= slashPath.size()) {
        size_t end = slashPath.find('/', start);
        if (end == std::string::npos) end = slashPath.size();
        std::string part = slashPath.substr(start, end - start);
        if (!part.empty()) {
            found = at->child(part);
            if (!found) return nullptr;
            at = found.get();
        }
        start = end + 1;
    }
    return found;
}

int Clip::childIndex(const Clip* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == c) return i;
    return -1;
}

void Clip::addChild(const ClipPtr& c) { addChildAt(c, numChildren()); }

void Clip::addChildAt(const ClipPtr& c, int index) {
    if (!c) return;
    // The walk starts at this clip itself, so adding a clip to itself is refused as well as adding
    // one of its ancestors; either would make a loop that the parent walks in this file never
    // leave.
    for (const Clip* a = this; a; a = a->parent_) {
        if (a == c.get()) {
            std::cerr << "display: cannot add clip '" << c->name_ << "' inside itself\n";
            return;
        }
    }
    TimelineAccess::release(*c);
    const bool sameParent = c->parent_ == this;
    if (sameParent) {
        children_.erase(children_.begin() + childIndex(c.get()));
    } else if (c->parent_) {
        Clip* old = c->parent_;
        old->children_.erase(old->children_.begin() + old->childIndex(c.get()));
        TreeIndex::leftForMove(*c, *old);
        old->boundsChanged();
    }
    // Clamped after the removal above, so within one parent the index counts the remaining
    // children: moving A in A, B, C to index 2 gives B, C, A, and index 3 ends up the same.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, c);
    c->parent_ = this;
    // A move within one parent changes only the order, which affects neither membership of the
    // tree nor the united bounds.
    if (!sameParent) {
        TreeIndex::joined(*c);
        boundsChanged();
    }
}

void Clip::removeChild(const ClipPtr& c) {
    if (!c || c->parent_ != this) return;
    TimelineAccess::release(*c);
    children_.erase(children_.begin() + childIndex(c.get()));
    c->parent_ = nullptr;
    TreeIndex::left(*c, *this);
    boundsChanged();
    // Comes last, so whatever it runs finds the clip already detached and the old parent's bounds
    // marked stale.
    TimelineAccess::dispatchRemoved(c);
}

void Clip::setChildIndex(const ClipPtr& c, int index) {
    if (!c || c->parent_ != this) return;
    TimelineAccess::release(*c);
    // A copy, because c may refer to the very slot in children_ that the erase overwrites.
    ClipPtr keep = c;
    children_.erase(children_.begin() + childIndex(c.get()));
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

void Clip::removeFromParent() {
    if (parent_) parent_->removeChild(shared_from_this());
}

ClipPtr Clip::parentPtr() const { return parent_ ? parent_->shared_from_this() : nullptr; }

Clip* Clip::root() {
    Clip* c = this;
    while (c->parent_) c = c->parent_;
    return c;
}

// --- display properties

void Clip::setRotation(double degrees) {
    // Rotation is kept above -180 and up to 180: 270 becomes -90, and -540 becomes -180 by fmod
    // and then 180. NaN and infinities are dropped here, since they would spread into every matrix
    // below.
    if (!std::isfinite(degrees)) return;
    double r = std::fmod(degrees, 360.0);
    if (r <= -180) r += 360;
    if (r > 180) r -= 360;
    if (r == rotation_) return;
    rotation_ = r;
    movedInParent();
}

// Measured in the parent's space, with this clip's own scale and rotation applied, unlike
// localBounds.
double Clip::width() const {
    Rect b = localBounds();
    return b.empty() ? 0 : localMatrix().apply(b).w;
}

double Clip::height() const {
    Rect b = localBounds();
    return b.empty() ? 0 : localMatrix().apply(b).h;
}

// The new scale comes from the unscaled local width, so the present scale plays no part: a local
// width of 50 set to 100 gives a scale of 2. A clip with no width is left alone, which also avoids
// dividing by zero.
void Clip::setWidth(double w) {
    Rect b = localBounds();
    if (b.w > 0) setScaleX(w / b.w);
}

void Clip::setHeight(double h) {
    Rect b = localBounds();
    if (b.h > 0) setScaleY(h / b.h);
}

void Clip::setText(const std::string& t) {
    if (!text_) text_ = TextDesc{};
    text_->text = t;
    // The text's length decides the area in ownArea, so cached bounds are stale from here on.
    boundsChanged();
}

// --- space

Matrix Clip::localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }

Matrix Clip::stageMatrix() const {
    Matrix m = localMatrix();
    // Each ancestor goes on the left, so a point passes through the clip's own matrix first and
    // the root's last.
    for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point Clip::localToGlobal(Point p) const { return stageMatrix().apply(p); }

Point Clip::globalToLocal(Point p) const { return stageMatrix().inverted().apply(p); }

// The walk can stop at the first stale clip: localBounds measures visible children before it marks
// itself valid, so the ancestors that counted this clip are stale too. A hidden clip may stay
// stale under a valid parent, which left it out.
void Clip::boundsChanged() {
    for (Clip* a = this; a && a->boundsValid_; a = a->parent_) a->boundsValid_ = false;
}

// A shape takes precedence over text, and one without a positive size gives no area even if there
// is text.
std::optional<Rect> ownArea(const Clip& c) {
    if (const auto& s = c.shape()) {
        if (s->w > 0 && s->h > 0) return Rect{s->x, s->y, s->w, s->h};
        return std::nullopt;
    }
    if (const auto& t = c.textDesc()) {
        // An estimate from the text's length, not a measurement: five characters at size 20 give
        // 60 by 25. Empty text counts as one character, so the field still has an area.
        double chars = std::max<size_t>(1, t->text.size());
        return Rect{0, 0, chars * t->size * 0.6, t->size * 1.25};
    }
    return std::nullopt;
}

// Unites the clip's own area with its visible children's bounds, each brought into this clip's
// space by the child's matrix. The clip's own matrix is not applied, so moving it leaves its own
// cache valid but not its parent's.
Rect Clip::localBounds() const {
    if (boundsValid_) return bounds_;
    Rect r;
    if (auto own = ownArea(*this)) r = *own;
    for (const auto& c : children_) {
        if (!c->visible_) continue;
        Rect cb = c->localBounds();
        if (!cb.empty()) r = r.united(c->localMatrix().apply(cb));
    }
    bounds_ = r;
    boundsValid_ = true;
    return r;
}

Rect Clip::stageBounds() const {
    Rect b = localBounds();
    // A clip without any area still has a place: a rectangle of no size at its origin on the
    // stage.
    if (b.empty()) {
        Point p = localToGlobal({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return stageMatrix().apply(b);
}

bool Clip::hitTestObject(const Clip& other) const { return stageBounds().intersects(other.stageBounds()); }

bool Clip::hitTestPoint(Point stagePoint) const {
    Rect b = stageBounds();
    return !b.empty() && b.contains(stagePoint);
}

// --- events

void Clip::addEventListener(EventType type, const void* owner, const std::string& key, Listener fn) {
    auto& list = impl_->listeners[slotOf(type)];
    // Owner and key together identify a listener. Adding the same pair again keeps the first
    // function and its place in the order; the new function is dropped.
    for (const auto& e : list)
        if (e->owner == owner && e->key == key) return;
    list.push_back(std::make_shared<ListenerEntry>(ListenerEntry{owner, key, std::move(fn)}));
    // Reported only when the first listener arrives, and taken back when the last one goes, so the
    // index is told of clips that listen and not of single listeners. Every way of removing
    // listeners must keep this balance.
    if (type == EventType::EnterFrame && list.size() == 1) TreeIndex::hearersChanged(*this, 1);
}

// Clearing live matters as well as erasing: a dispatch already under way works from its own
// snapshot and skips the entry by this flag.
void Clip::removeEventListener(EventType type, const void* owner, const std::string& key) {
    auto& list = impl_->listeners[slotOf(type)];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->owner == owner && (*it)->key == key) {
            (*it)->live = false;
            list.erase(it);
            if (type == EventType::EnterFrame && list.empty()) TreeIndex::hearersChanged(*this, -1);
            return;
        }
    }
}

void Clip::removeEventListenersOf(const void* owner) {
    for (size_t slot = 0; slot < impl_->listeners.size(); ++slot) {
        auto& list = impl_->listeners[slot];
        // Noted before the erase, so a list that was empty all along is not reported as having
        // just lost its last listener.
        const bool had = !list.empty();
        std::erase_if(list, [owner](const std::shared_ptr<ListenerEntry>& e) {
            if (e->owner != owner) return false;
            e->live = false;
            return true;
        });
        if (had && list.empty() && slot == slotOf(EventType::EnterFrame)) TreeIndex::hearersChanged(*this, -1);
    }
}

void Clip::removeAllEventListeners() {
    // Must be read before the lists are cleared, or the loss would never be reported.
    const bool heard = hasListeners(EventType::EnterFrame);
    for (auto& list : impl_->listeners) {
        for (const auto& e : list) e->live = false;
        list.clear();
    }
    if (heard) TreeIndex::hearersChanged(*this, -1);
}

bool Clip::hasEventListener(EventType type, const void* owner, const std::string& key) const {
    for (const auto& e : impl_->listeners[slotOf(type)])
        if (e->owner == owner && e->key == key) return true;
    return false;
}

bool Clip::hasListeners(EventType type) const { return !impl_->listeners[slotOf(type)].empty(); }

void Clip::dispatchHere(Event& e) {
    auto& list = impl_->listeners[slotOf(e.type)];
    if (list.empty()) return;
    ClipPtr self = shared_from_this();  // a handler may drop the last other reference
    // Handlers run in the order they were added, from a copy of the list, so they may add or
    // remove listeners freely. One added meanwhile waits for the next event; one removed before
    // its turn is skipped.
    ScratchPart<std::shared_ptr<ListenerEntry>> snapshot(listenerScratch());
    snapshot.vector().insert(snapshot.vector().end(), list.begin(), list.end());
    for (size_t i = snapshot.begin(), end = snapshot.end(); i < end; ++i) {
        ListenerEntry& entry = *snapshot[i];  // kept alive by the snapshot even if removed
        if (!entry.live) continue;
        e.currentTarget = self;
        entry.fn(e);
    }
}

}  // namespace wm::rt
