// The timeline engine: playhead moves, timeline children, frame scripts and the art's own stops.
#include <algorithm>
#include <iostream>

#include "runtime/display/class_registry.h"
#include "runtime/display/clip.h"
#include "runtime/display/clip_impl.h"
#include "runtime/display/scratch.h"
#include "runtime/display/tree_index.h"
#include "runtime/package/loader.h"

namespace wm::rt {

namespace {

// Frame scripts that goto into frame scripts nest; past this depth it is a runaway loop.
constexpr int kMaxScriptDepth = 100;
// Symbols placed inside themselves (directly or not) would never end. The loader refuses cycles
// and anything deeper than this, so a loaded package is always built whole.
constexpr int kMaxNesting = kMaxNestingDepth;

int scriptDepth = 0;
int buildDepth = 0;  // symbols being built inside one another right now

std::string describe(const Clip& c) {
    std::string s = "'" + c.name() + "'";
    if (!c.symbolName().empty()) s += " (symbol " + c.symbolName() + ")";
    return s;
}

bool inSpan(const PlacementDesc& p, int frame) { return frame >= p.first && frame <= p.last; }

}  // namespace

ClipPtr TimelineAccess::instantiate(const PackagePtr& package, const SymbolDesc& symbol) {
    if (buildDepth >= kMaxNesting) {
        std::cerr << "display: symbol " << symbol.name << " nests deeper than " << kMaxNesting
                  << " levels; not built further\n";
        return nullptr;
    }
    ClipPtr c = Clip::create();
    c->package_ = package;
    c->symbol_ = &symbol;
    c->shape_ = symbol.shape;
    c->color_ = symbol.color;
    c->text_ = symbol.text;
    TreeIndex::symbolSet(*c);
    c->impl_->slots.resize(symbol.children.size());
    ++buildDepth;
    arrive(*c, 1);
    --buildDepth;
    return c;
}

void TimelineAccess::release(Clip& child) {
    Clip* owner = child.impl_->timelineParent;
    if (!owner) return;
    auto& slots = owner->impl_->slots;
    int i = child.impl_->slotIndex;
    if (i >= 0 && i < static_cast<int>(slots.size())) slots[i].instance.reset();
    child.impl_->timelineParent = nullptr;
    child.impl_->slotIndex = -1;
}

void TimelineAccess::arrive(Clip& c, int frame) {
    c.frame_ = frame;
    std::vector<ClipPtr> removed;
    if (c.symbol_ && c.package_) {
        const auto& placements = c.symbol_->children;
        const size_t slots = std::min(placements.size(), c.impl_->slots.size());
        // Those leaving go first, all in one pass over the children, so that the frame's arrivals
        // (and their binders) see the clip as the new frame has it.
        for (size_t i = 0; i < slots; ++i) {
            PlacementSlot& slot = c.impl_->slots[i];
            if (!slot.active || inSpan(placements[i], frame)) continue;
            slot.active = false;
            ClipPtr k = slot.instance.lock();
            slot.instance.reset();
            if (k && k->parent_ == &c && k->impl_->timelineParent == &c) {
                k->impl_->timelineParent = nullptr;
                k->impl_->slotIndex = -1;
                k->parent_ = nullptr;
                TreeIndex::left(*k, c);
                removed.push_back(k);
            }
        }
        if (!removed.empty()) {
            std::erase_if(c.children_, [&](const ClipPtr& k) { return k->parent_ != &c; });
            c.boundsChanged();
        }
        for (size_t i = 0; i < slots; ++i) {
            const PlacementDesc& p = placements[i];
            PlacementSlot& slot = c.impl_->slots[i];
            if (slot.active || !inSpan(p, frame)) continue;
            slot.active = true;
            const SymbolDesc* sym = c.package_->symbol(p.symbol);
            if (!sym) {
                std::cerr << "display: " << describe(c) << " places unknown symbol " << p.symbol << "\n";
                continue;
            }
            ClipPtr k = instantiate(c.package_, *sym);
            if (!k) continue;
            k->name_ = p.name;
            k->x_ = p.x;
            k->y_ = p.y;
            k->scaleX_ = p.scaleX;
            k->scaleY_ = p.scaleY;
            k->setRotation(p.rotation);
            k->alpha_ = p.alpha;
            k->visible_ = p.visible;
            // Just below the first timeline child of a later slot, else just above the last of an
            // earlier one: timeline children keep their placement order below anything code put on
            // top. Searched from the top: a frame's children arrive in slot order, so each is
            // placed at once and a frame of n children takes n steps, not n squared.
            int at = -1;
            for (int j = c.numChildren() - 1; j >= 0; --j) {
                const auto& ki = *c.children_[j]->impl_;
                if (ki.timelineParent != &c) continue;
                if (ki.slotIndex < static_cast<int>(i)) {
                    if (at < 0) at = j + 1;
                    break;
                }
                at = j;
            }
            if (at < 0) at = 0;
            c.children_.insert(c.children_.begin() + at, k);
            k->parent_ = &c;
            TreeIndex::joined(*k);
            c.boundsChanged();
            k->impl_->timelineParent = &c;
            k->impl_->slotIndex = static_cast<int>(i);
            slot.instance = k;
            // Bound once placed, so the binder sees its instance name and parent.
            ClassRegistry::instance().bind(sym->name, k);
        }
    }
    TreeIndex::setPendingFrame(c, frame);
    // Handlers run only once the clip is whole again.
    for (auto& k : removed) dispatchRemoved(k);
}

void TimelineAccess::flush(Clip& c) {
    if (int f = c.pendingFrame_) {
        TreeIndex::setPendingFrame(c, 0);
        if (f == c.frame_) {
            auto& scripts = c.impl_->scripts;
            auto it = scripts.find(f);
            if (it != scripts.end() && it->second) {
                FrameScript script = it->second;  // the script may bind its own frame again
                ++scriptDepth;
                script();
                --scriptDepth;
            } else if (c.symbol_) {
                const auto& stops = c.symbol_->stops;
                if (std::find(stops.begin(), stops.end(), f) != stops.end()) TreeIndex::setPlaying(c, false);
            }
        }
    }
    if (!c.pendingKids_) return;
    // Only the children with something pending; scripts may change the list as we go.
    ScratchPart<ClipPtr> kids(clipScratch());
    int rest = c.pendingKids_;
    for (const auto& k : c.children_) {
        if (rest <= 0) break;  // the rest have nothing pending
        if (TreeIndex::pending(*k)) {
            kids.vector().push_back(k);
            --rest;
        }
    }
    for (size_t i = kids.begin(), end = kids.end(); i < end; ++i) {
        Clip& k = *kids[i];  // kept alive by the snapshot
        if (k.parent_ == &c) flush(k);
    }
}

void TimelineAccess::advance(Clip& c) {
    int total = c.totalFrames();
    if (!c.playing_ || total <= 1) return;
    arrive(c, c.frame_ < total ? c.frame_ + 1 : 1);
}

void TimelineAccess::gotoFrame(Clip& c, int frame, bool play) {
    frame = std::clamp(frame, 1, c.totalFrames());
    TreeIndex::setPlaying(c, play);
    if (frame == c.frame_) return;
    if (scriptDepth >= kMaxScriptDepth) {
        std::cerr << "display: runaway frame scripts at clip " << describe(c) << ": gotos nested deeper than "
                  << kMaxScriptDepth << " (to frame " << frame << "); stopped\n";
        return;
    }
    ClipPtr self = c.shared_from_this();
    arrive(c, frame);
    flush(*self);
}

void TimelineAccess::dispatchRemoved(const ClipPtr& c) {
    // The whole subtree leaves the display, so listeners below hear of it too.
    ScratchPart<ClipPtr> all(clipScratch());
    all.vector().push_back(c);
    for (size_t i = all.begin(); i < all.end(); ++i)
        for (size_t j = 0; j < all[i]->children_.size(); ++j) all.vector().push_back(all[i]->children_[j]);
    for (size_t i = all.begin(), end = all.end(); i < end; ++i) {
        ClipPtr k = all[i];
        if (!k->hasListeners(EventType::Removed)) continue;
        Event e{EventType::Removed, c, k, {}};
        k->dispatchHere(e);
    }
}

// --- Clip's timeline members

ClipPtr Clip::fromSymbol(PackagePtr package, const std::string& symbol) {
    const SymbolDesc* sym = package ? package->symbol(symbol) : nullptr;
    if (!sym) {
        std::cerr << "display: no symbol " << symbol << " in package "
                  << (package ? package->file : std::string("(none)")) << "\n";
        return nullptr;
    }
    ClipPtr c = TimelineAccess::instantiate(package, *sym);
    if (!c) return nullptr;
    ClassRegistry::instance().bind(sym->name, c);
    TimelineAccess::flush(*c);
    return c;
}

void Clip::play() { TreeIndex::setPlaying(*this, true); }
void Clip::stop() { TreeIndex::setPlaying(*this, false); }

void Clip::gotoAndStop(int frame) { TimelineAccess::gotoFrame(*this, frame, false); }
void Clip::gotoAndPlay(int frame) { TimelineAccess::gotoFrame(*this, frame, true); }

void Clip::gotoAndStop(const std::string& label) {
    if (auto f = frameOf(label)) gotoAndStop(*f);
    else std::cerr << "display: clip '" << name_ << "' has no label " << label << "\n";
}

void Clip::gotoAndPlay(const std::string& label) {
    if (auto f = frameOf(label)) gotoAndPlay(*f);
    else std::cerr << "display: clip '" << name_ << "' has no label " << label << "\n";
}

void Clip::nextFrame() {
    if (frame_ < totalFrames()) gotoAndStop(frame_ + 1);
    else stop();
}

void Clip::prevFrame() {
    if (frame_ > 1) gotoAndStop(frame_ - 1);
    else stop();
}

void Clip::addFrameScript(int frame, FrameScript script) {
    if (frame < 1 || frame > totalFrames()) {
        std::cerr << "display: clip '" << name_ << "' has no frame " << frame << " for a script\n";
        return;
    }
    if (script) impl_->scripts[frame] = std::move(script);
    else impl_->scripts.erase(frame);
}

void Clip::clearFrameScripts() { impl_->scripts.clear(); }

void Clip::addFrameScript(const std::string& label, FrameScript script) {
    if (auto f = frameOf(label)) addFrameScript(*f, std::move(script));
    else std::cerr << "display: clip '" << name_ << "' has no label " << label << " for a script\n";
}

}  // namespace wm::rt
