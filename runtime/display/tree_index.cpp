// The cached stage pointer and subtree counts that spare the tick a walk of the whole tree.
#include "runtime/display/tree_index.h"

namespace wm::rt {

void TreeIndex::addCounts(Clip* from, int movers, int hearers) {
    if (!movers && !hearers) return;
    for (Clip* a = from; a; a = a->parent_) {
        a->movers_ += movers;
        a->hearers_ += hearers;
    }
}

void TreeIndex::addPendingKids(Clip& c, int delta) {
    bool before = pending(c);
    c.pendingKids_ += delta;
    if (pending(c) != before && c.parent_) addPendingKids(*c.parent_, pending(c) ? 1 : -1);
}

void TreeIndex::setPendingFrame(Clip& c, int frame) {
    bool before = pending(c);
    c.pendingFrame_ = frame;
    if (pending(c) != before && c.parent_) addPendingKids(*c.parent_, pending(c) ? 1 : -1);
}

void TreeIndex::joined(Clip& c) {
    addCounts(c.parent_, c.movers_, c.hearers_);
    if (pending(c)) addPendingKids(*c.parent_, 1);  // a pending arrival moved here is found by the next flush
    setStage(c, c.parent_->stage_);
}

void TreeIndex::left(Clip& c, Clip& from) {
    leftForMove(c, from);
    setStage(c, c.stageRef_);
}

void TreeIndex::leftForMove(Clip& c, Clip& from) {
    addCounts(&from, -c.movers_, -c.hearers_);
    if (pending(c)) addPendingKids(from, -1);
}

void TreeIndex::setStage(Clip& c, Stage* s) {
    // By the invariant a subtree that already has s has it all the way down.
    if (c.stage_ == s) return;
    c.stage_ = s;
    for (const auto& k : c.children_) setStage(*k, s);
}

void TreeIndex::setPlaying(Clip& c, bool playing) {
    if (c.playing_ == playing) return;
    bool before = moves(c);
    c.playing_ = playing;
    addCounts(&c, int(moves(c)) - int(before), 0);
}

void TreeIndex::symbolSet(Clip& c) { addCounts(&c, moves(c) ? 1 : 0, 0); }

void TreeIndex::hearersChanged(Clip& c, int delta) { addCounts(&c, 0, delta); }

void TreeIndex::collect(const ClipPtr& c, std::vector<ClipPtr>& out, int Clip::*count, bool (*is)(const Clip&)) {
    int rest = (*c).*count;
    if (is(*c)) {
        out.push_back(c);
        --rest;
    }
    for (const ClipPtr& k : c->children_) {
        if (rest <= 0) break;  // the rest of the children have none
        if (int n = (*k).*count) {
            collect(k, out, count, is);
            rest -= n;
        }
    }
}

void TreeIndex::collectMovers(const ClipPtr& c, std::vector<ClipPtr>& out) {
    if (c->movers_) collect(c, out, &Clip::movers_, &TreeIndex::moves);
}

void TreeIndex::collectHearers(const ClipPtr& c, std::vector<ClipPtr>& out) {
    if (c->hearers_)
        collect(c, out, &Clip::hearers_, [](const Clip& k) { return k.hasListeners(EventType::EnterFrame); });
}

}  // namespace wm::rt
