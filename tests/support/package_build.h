// Small packages built in code: stand-in boxes, text fields and placements, for every suite that
// builds its own package rather than loading or generating one.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/package/symbol.h"

namespace wm::test {

// A w × h box of frames frames, stopped only on the frames given ({}: it plays through). A box
// with no width or height draws nothing of its own: it only holds children.
inline rt::SymbolDesc box(const std::string& name, double w, double h, int frames, std::vector<int> stops) {
    rt::SymbolDesc s;
    s.name = name;
    s.frames = frames;
    if (w > 0 && h > 0) s.shape = rt::RectDesc{0, 0, w, h};
    s.stops = std::move(stops);
    return s;
}

// The same box stopped on every frame, as most stand-in art is.
inline rt::SymbolDesc box(const std::string& name, double w, double h, int frames = 1) {
    std::vector<int> every;
    for (int f = 1; f <= frames; ++f) every.push_back(f);
    return box(name, w, h, frames, std::move(every));
}

// A one-frame text field.
inline rt::SymbolDesc text(const std::string& name, double w = 200, double h = 20) {
    rt::SymbolDesc s = box(name, w, h);
    s.text = rt::TextDesc{};
    return s;
}

// A child of symbol, named name, on frames first to last at (x, y).
inline rt::PlacementDesc at(const std::string& symbol, const std::string& name, int first, int last, double x = 0,
                            double y = 0) {
    rt::PlacementDesc p;
    p.symbol = symbol;
    p.name = name;
    p.first = first;
    p.last = last;
    p.x = x;
    p.y = y;
    return p;
}

// A package grown symbol by symbol; its boxes play through unless a test stops them.
struct PackageBuilder {
    std::shared_ptr<rt::Package> pkg = std::make_shared<rt::Package>();

    PackageBuilder() { pkg->file = "fixture.json"; }

    rt::SymbolDesc& symbol(const std::string& name, int frames = 1) {
        rt::SymbolDesc& s = pkg->symbols[name];
        s.name = name;
        s.frames = frames;
        return s;
    }
    rt::SymbolDesc& box(const std::string& name, double w, double h, int frames = 1) {
        rt::SymbolDesc& s = symbol(name, frames);
        s.shape = rt::RectDesc{0, 0, w, h};
        return s;
    }
    static void place(rt::SymbolDesc& parent, const std::string& symbol, const std::string& name, int first,
                      int last, double x = 0, double y = 0) {
        parent.children.push_back(at(symbol, name, first, last, x, y));
    }
    rt::PackagePtr done() const { return pkg; }
};

}  // namespace wm::test
