// The kit's own controls in every store package say in words what they do, on every frame a
// player can see them: no button of the start, play or congratulation screen is a blank box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/package/loader.h"
#include "tests/tools/levelpkg/package_probe.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

struct Control {
    const char* scene;
    const char* path;
};

// What the kit arms or switches by name, and the art that tells how a control is used.
constexpr Control kControls[] = {
    {"start", "btnPlay"},
    {"start", "mcMoreGames"},
    {"start", "tuvolibtn"},
    {"start", "BoyAnim"},
    {"game", "menuclip/mc1"},
    {"game", "menuclip/mc2"},
    {"game", "menuclip/Home_btn"},
    {"game", "menuclip/btnMute"},
    {"game", "menuclip/pausebut"},
    {"game", "menuclip/infrm_btn"},
    {"game", "WalkThroughMc"},
    {"game", "commentMc"},
    {"game", "_mcScrollbar/track"},
    {"game", "pauseMc/MC"},
    {"game", "_soundmc/volumeslider"},
    {"game", "_soundmc/bgsoundBtn"},
    {"game", "_soundmc/musicMc"},
    {"game", "_soundmc/effectsoundBtn"},
    {"game", "_soundmc/effectMc"},
    {"game", "_soundmc/_closeBtn"},
    {"cong", "playagnbtn"},
    {"cong", "Homebtn"},
};

// The symbol at path from the level clip's frame, each nested clip on the first frame of its
// parent that holds it; null when the package has none.
const rt::SymbolDesc* find(const rt::Package& pkg, int frame, const std::string& path) {
    const rt::SymbolDesc* s = &levelSymbol(const_cast<rt::Package&>(pkg));
    size_t start = 0;
    bool top = true;
    while (s) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const rt::SymbolDesc* next = nullptr;
        for (const rt::PlacementDesc& p : s->children)
            if (p.name == name && (!top || (p.first <= frame && frame <= p.last))) {
                next = &pkg.symbols.at(p.symbol);
                break;
            }
        s = next;
        if (slash == std::string::npos) return s;
        start = slash + 1;
        top = false;
    }
    return nullptr;
}

// The words drawn on frame f of s: its own, and those of its unnamed children there (its art, the
// words of that frame).
std::string wordsOn(const rt::Package& pkg, const rt::SymbolDesc& s, int f) {
    std::string out = s.label ? s.label->text : "";
    for (const rt::PlacementDesc& p : s.children)
        if (p.name.empty() && p.first <= f && f <= p.last) out += wordsOn(pkg, pkg.symbols.at(p.symbol), 1);
    return out;
}

TEST(KitControls, EveryControlSaysWhatItDoesOnEveryFrame) {
    int packages = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(WM_SOURCE_DIR) / "store" / "QZ5")) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().filename().string());
        rt::PackageResult r = rt::loadPackageFile(e.path());
        ASSERT_TRUE(r.ok()) << r.error.what();
        ++packages;
        const rt::Package& pkg = *r.package;
        const rt::SymbolDesc& level = levelSymbol(const_cast<rt::Package&>(pkg));
        for (const Control& c : kControls) {
            const rt::SymbolDesc* s = find(pkg, labelFrame(level, c.scene), c.path);
            if (!s) continue;  // a family without it; what a level lacks is the checker's to say
            for (int f = 1; f <= s->frames; ++f)
                EXPECT_NE(wordsOn(pkg, *s, f), "") << c.scene << " " << c.path << " frame " << f;
        }
    }
    EXPECT_GE(packages, 10);
}

}  // namespace
}  // namespace wm::test
