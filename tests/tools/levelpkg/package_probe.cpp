/*
 * Looks up symbols and placements in a loaded or generated package by walking from the root
 * through named children, and measures what a symbol covers. The lookups return references and
 * pointers into the package itself, so a test's edits change it.
 */
#include "tests/tools/levelpkg/package_probe.h"

#include <algorithm>
#include <stdexcept>

namespace wm::test {

rt::PlacementDesc* placementOn(rt::SymbolDesc& parent, const std::string& name, int frame) {
    for (rt::PlacementDesc& p : parent.children)
        if (p.name == name && p.first <= frame && frame <= p.last) return &p;
    return nullptr;
}

rt::SymbolDesc& levelSymbol(rt::Package& pkg) {
    rt::PlacementDesc* level = placementOn(pkg.symbols.at(pkg.root), "gameMc", 1);
    if (!level) throw std::runtime_error("no gameMc");
    return pkg.symbols.at(level->symbol);
}

// Gives 0 for an unknown label; frames count from 1.
int labelFrame(const rt::SymbolDesc& s, const std::string& label) {
    for (const rt::LabelDesc& l : s.labels)
        if (l.name == label) return l.frame;
    return 0;
}

rt::SymbolDesc& clipSymbol(rt::Package& pkg, int frame, const std::string& path) {
    rt::SymbolDesc* s = &levelSymbol(pkg);
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        rt::PlacementDesc* p = placementOn(*s, name, frame);
        if (!p) throw std::runtime_error("no clip " + path);
        s = &pkg.symbols.at(p->symbol);
        if (slash == std::string::npos) return *s;
        start = slash + 1;
        // The caller's frame picks only the outermost clip; deeper names must stand on frame 1, so
        // a child shown only from frame 8 throws.
        frame = 1;
    }
}

tools::Box extent(const rt::Package& pkg, const rt::SymbolDesc& s) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto add = [&](double x, double y, double w, double h) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + w);
        y1 = std::max(y1, y + h);
    };
    if (s.shape) add(s.shape->x, s.shape->y, s.shape->w, s.shape->h);
    for (const rt::PlacementDesc& p : s.children) {
        const tools::Box c = extent(pkg, pkg.symbols.at(p.symbol));
        add(p.x + c.x, p.y + c.y, c.w, c.h);
    }
    // Nothing was added, so the bounds are still inverted. The parent then adds this empty box as
    // a bare point at the child's place, which can still widen its extent.
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace wm::test
