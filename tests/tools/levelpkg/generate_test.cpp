// The stand-in package built from a level's needs: the loader takes it, it holds every need, it
// is the same every time, and its clips stand apart inside the play area.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "runtime/package/loader.h"
#include "tests/tools/levelpkg/fake_level.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "kit/manifest/package_check.h"
#include "tools/levelpkg/engine/generate.h"
#include "tools/levelpkg/engine/level_package.h"

namespace wm::test {
namespace {

const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(fakeLevel());
    return n;
}

TEST(LevelPackage, LoadsHoldsEveryNeedAndIsTheSameEachTime) {
    tools::BuiltPackage built = tools::buildLevelPackage(needs(), "QZ_1.json");
    ASSERT_TRUE(built.faults.empty()) << built.faults.front();
    rt::PackageResult loaded = rt::loadPackageText(built.json, "QZ_1.json");
    ASSERT_TRUE(loaded) << loaded.error.what();
    EXPECT_TRUE(kit::checkPackage(*loaded.package, needs(), "QZ_1.json").empty());

    EXPECT_EQ(tools::buildLevelPackage(needs(), "QZ_1.json").json, built.json);
}

// A goto to the frame a clip stands on runs nothing, so "add" cannot be the frame it starts on.
TEST(LevelPackage, LevelClipStartsBlankThenOneFramePerLabel) {
    rt::Package pkg = tools::generatePackage(needs()).package;
    rt::SymbolDesc& level = levelSymbol(pkg);
    ASSERT_FALSE(level.labels.empty());
    EXPECT_EQ(level.labels.front().name, "add");
    EXPECT_EQ(level.labels.front().frame, 2);
    EXPECT_EQ(level.labels.back().name, "cong");
    EXPECT_EQ(level.labels.back().frame, level.frames);
    EXPECT_EQ(labelFrame(level, "main") + 1, labelFrame(level, "cong"));  // extras go before "cong"

    // the play screen spans from "game" to the last scene ("main" here), not onto "cong"
    rt::PlacementDesc* bar = placementOn(level, "mcContent", labelFrame(level, "game"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->last, labelFrame(level, "cong") - 1);
}

// Every frame: the named clips that take space lie inside 800 by 420 and do not touch; nested
// clips laid out for themselves lie inside their parent.
TEST(LevelPackage, ClipsStandApartInsideThePlayArea) {
    rt::Package pkg = tools::generatePackage(needs()).package;
    rt::SymbolDesc& level = levelSymbol(pkg);
    for (const rt::LabelDesc& label : level.labels) {
        std::vector<std::pair<std::string, tools::Box>> boxes;
        for (const rt::PlacementDesc& p : level.children) {
            if (p.name.empty() || p.first > label.frame || p.last < label.frame) continue;
            const kit::Need* need = needs().clip(label.name, p.name);
            if (!need) need = needs().clip("game", p.name);
            ASSERT_NE(need, nullptr) << p.name;
            if (need->overlay) continue;
            tools::Box b = extent(pkg, pkg.symbols.at(p.symbol));
            b.x += p.x;
            b.y += p.y;
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= 800 && b.bottom() <= 420) << label.name << " " << p.name;
            for (const auto& [other, ob] : boxes)
                EXPECT_FALSE(tools::overlaps(b, ob)) << label.name << ": " << p.name << " on " << other;
            boxes.emplace_back(p.name, b);
        }
    }
    const int zoom1 = labelFrame(level, "zoom1");
    const rt::RectDesc lock = clipSymbol(pkg, zoom1, "fmain1_lock").shape.value();
    for (const char* dial : {"N1", "N2", "N3", "N4", "Lock1"}) {
        rt::PlacementDesc* p = placementOn(clipSymbol(pkg, zoom1, "fmain1_lock"), dial, 1);
        ASSERT_NE(p, nullptr) << dial;
        const tools::Box d = extent(pkg, pkg.symbols.at(p->symbol));
        EXPECT_TRUE(p->x >= 0 && p->y >= 0 && p->x + d.w <= lock.w && p->y + d.h <= lock.h) << dial;
    }
}

}  // namespace
}  // namespace wm::test
