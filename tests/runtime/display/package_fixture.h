// Small packages built in code for the display tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/package/symbol.h"

namespace wm::rt::test {

// All calls add to one package, and done() shares that same package rather than a copy, so symbols
// added later show up for earlier holders too.
struct PackageBuilder {
    std::shared_ptr<Package> pkg = std::make_shared<Package>();

    PackageBuilder() { pkg->file = "fixture.json"; }

    SymbolDesc& symbol(const std::string& name, int frames = 1) {
        // A name used again gives back the existing symbol: its frames are set anew, while its
        // children and shape stay.
        SymbolDesc& s = pkg->symbols[name];
        s.name = name;
        s.frames = frames;
        return s;
    }
    SymbolDesc& box(const std::string& name, double w, double h, int frames = 1) {
        SymbolDesc& s = symbol(name, frames);
        s.shape = RectDesc{0, 0, w, h};
        return s;
    }
    static void place(SymbolDesc& parent, const std::string& symbol, const std::string& name, int first,
                      int last, double x = 0, double y = 0) {
        PlacementDesc p;
        // The symbol is kept by name and not looked up here, so it may be placed before it is
        // built.
        p.symbol = symbol;
        p.name = name;
        p.first = first;
        p.last = last;
        p.x = x;
        p.y = y;
        parent.children.push_back(p);
    }
    PackagePtr done() const { return pkg; }
};

}  // namespace wm::rt::test
