// Every store package as a player sees it at 800 by 480: no words drawn smaller than 12 px on the
// screen, whatever the scale of the clips they stand on, and no line of words running past the
// box it is written on (words of no box of their own, a clue's lines, inside the clip holding
// them). Widths are those of the window's font, sign by sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "runtime/package/loader.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/slot_words.h"
#include "tools/levelpkg/engine/words.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

constexpr double kSlack = 1;  // px: a sign may touch its box edge

struct Walk {
    const rt::Package& pkg;
    std::string file;
    std::set<std::string> seen;  // symbol at scale, once

    void symbol(const rt::SymbolDesc& s, double scale, const std::string& path) {
        if (!seen.insert(s.name + "@" + std::to_string(scale)).second) return;
        for (const std::optional<rt::TextDesc>* t : {&s.label, &s.text})
            if (*t && !(*t)->text.empty()) {
                EXPECT_GE((*t)->size * scale, tools::kMinWordsSize - 1e-6)
                    << file << ": " << path << " \"" << (*t)->text << "\" is " << (*t)->size * scale << " px on the screen";
            }
        // words without a box of their own are centred on their place: they stay inside the clip
        const tools::Box room = extent(pkg, s);
        for (const rt::PlacementDesc& p : s.children) {
            const rt::SymbolDesc& c = pkg.symbols.at(p.symbol);
            if (c.label && !c.shape && c.children.empty() && room.w > 0) {
                // a slot's item name is broken by the font's own widths, the rest by the layout's
                // estimate of them
                double widest = 0;
                const bool slotWords = p.symbol.rfind("Picture:", 0) == 0;
                for (size_t start = 0; start <= c.label->text.size();) {
                    size_t end = c.label->text.find('\n', start);
                    if (end == std::string::npos) end = c.label->text.size();
                    const std::string line = c.label->text.substr(start, end - start);
                    widest = std::max(widest, slotWords ? tools::pixelWidth(line, c.label->size)
                                                        : tools::lineWidth(line) * c.label->size * tools::kCharWidth);
                    start = end + 1;
                }
                const double half = widest / 2;
                EXPECT_GE(p.x - half, room.x - kSlack) << file << ": " << path << " \"" << c.label->text << "\" runs past its left (" << p.x - half << " in " << room.x << " to " << room.right() << ")";
                EXPECT_LE(p.x + half, room.right() + kSlack) << file << ": " << path << " \"" << c.label->text << "\" runs past its right";
            }
            symbol(c, scale * p.scaleX, path + "/" + (p.name.empty() ? "_" : p.name));
        }
    }
};

TEST(ScreenWords, NoStorePackageDrawsWordsUnder12PxOrPastTheirBox) {
    const fs::path store = fs::path(WM_SOURCE_DIR) / "store" / "QZ5";
    int packages = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(store)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("QZ_", 0) != 0 || e.path().extension() != ".json") continue;
        rt::PackageResult loaded = rt::loadPackageFile(e.path());
        ASSERT_TRUE(loaded) << loaded.error.what();
        ++packages;
        Walk walk{*loaded.package, name, {}};
        walk.symbol(loaded.package->symbols.at(loaded.package->root), 1, loaded.package->root);
    }
    EXPECT_GE(packages, 10);
}

}  // namespace
}  // namespace wm::test
