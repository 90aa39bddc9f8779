/*
 * Folds the view, the caption switch and the visible clips into one 64-bit number, walking the
 * tree depth first with each parent before its children. All values pass through one running
 * Hasher state, so their order counts as well as their content. Whatever the painter newly reads
 * must be added here too, or paintIfChanged would keep an outdated picture.
 */
#include "frontend/window/stage_fingerprint.h"

#include <bit>
#include <algorithm>
#include <cstring>
#include <string>

#include "frontend/window/clip_marks.h"
#include "runtime/display/stage.h"

namespace wm::frontend {
namespace {

// 64-bit mixing of one word at a time (the finaliser of splitmix64): fast, and no two small
// changes meet by chance.
struct Hasher {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    void word(uint64_t v) {
        // Mixing in shifted copies of the old state makes the result depend on order.
        uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        h = z ^ (z >> 31);
    }
    // Compares bits, so 0.0 and -0.0 differ, which costs at most a needless repaint.
    void add(double v) { word(std::bit_cast<uint64_t>(v)); }
    void add(int v) { word(static_cast<uint32_t>(v)); }
    void add(bool v) { word(v ? 1 : 2); }
    // Bit 40 keeps a colour apart from an int of the same value.
    void add(uint32_t v) { word(static_cast<uint64_t>(v) | (1ull << 40)); }
    void add(size_t n) { word(n); }
    // Addresses can change between runs, so results are comparable only within one process.
    void add(const void* p) { word(reinterpret_cast<uintptr_t>(p)); }
    void add(const std::string& s) {
        // The length goes first, so zero padding in the last word cannot pass for real characters.
        word(s.size());
        for (size_t i = 0; i < s.size(); i += 8) {
            uint64_t w = 0;
            std::memcpy(&w, s.data() + i, std::min<size_t>(8, s.size() - i));
            word(w);
        }
    }
};

void addClip(Hasher& h, const rt::Clip& c, bool pointerBlocked) {
    h.add(c.visible());
    if (!c.visible()) return;
    h.add(c.x());
    h.add(c.y());
    h.add(c.scaleX());
    h.add(c.scaleY());
    h.add(c.rotation());
    h.add(c.alpha());
    h.add(&c.symbolName());  // the symbol itself: its art is constant data
    h.add(c.currentFrame());
    h.add(c.name());
    h.add(c.color());
    h.add(takesPointer(c, pointerBlocked));
    if (const auto& s = c.shape()) {
        h.add(s->x);
        h.add(s->y);
        h.add(s->w);
        h.add(s->h);
    } else {
        // Marks the missing shape, so gaining or losing one changes the sequence.
        h.add(false);
    }
    if (const auto& t = c.textDesc()) {
        h.add(t->text);
        h.add(t->size);
        h.add(t->color);
        h.add(t->align);
    } else {
        h.add(false);
    }
    h.add(c.filters().size());
    for (const auto& g : c.filters()) {
        h.add(g.color);
        h.add(g.alpha);
        h.add(g.blurX);
        h.add(g.blurY);
        h.add(g.strength);
        h.add(g.quality);
        h.add(g.inner);
    }
    const auto& segments = c.graphics().segments();
    // Counts ahead of each list keep the end of one from reading as the start of the next.
    h.add(segments.size());
    for (const auto& s : segments) {
        h.add(s.from.x);
        h.add(s.from.y);
        h.add(s.to.x);
        h.add(s.to.y);
        h.add(s.width);
        h.add(s.color);
        h.add(s.alpha);
    }
    // Passed down by the same rule as in drawClip, because it decides which outline and caption
    // colour the children get.
    const bool blockChildren = pointerBlocked || !c.mouseChildren();
    h.add(c.children().size());
    for (const auto& child : c.children()) addClip(h, *child, blockChildren);
}

}  // namespace

uint64_t stageFingerprint(const rt::Stage& stage, const StageView& view, bool captions) {
    Hasher h;
    h.add(view.stageW);
    h.add(view.stageH);
    h.add(view.windowW);
    h.add(view.windowH);
    h.add(captions);
    addClip(h, *stage.root(), false);
    return h.h;
}

}  // namespace wm::frontend
