// Level 1 holds an arriving package against its needs before binding it: its own store package
// passes, level 2's in its place does not.
#include <gtest/gtest.h>

#include <filesystem>

#include "levels/level01/game_mc1.h"
#include "runtime/package/loader.h"

namespace wm::levels {
namespace {

rt::PackagePtr storePackage(int n) {
    auto r = rt::loadPackageFile(std::filesystem::path(WM_SOURCE_DIR) / "store" / "QZ5" /
                                 ("QZ_" + std::to_string(n) + ".json"));
    EXPECT_TRUE(r) << r.error.what();
    return r.package;
}

TEST(Level1PackageGaps, ItsOwnPackagePassesAndAnotherLevelsIsRefused) {
    registerGameMc1();
    GameMc1 level;
    const rt::PackagePtr own = storePackage(1), other = storePackage(2);
    ASSERT_TRUE(own && other);
    EXPECT_EQ(level.packageGaps(*own, "QZ_1.json"), std::vector<std::string>{});

    const std::vector<std::string> gaps = level.packageGaps(*other, "QZ_1.json");
    ASSERT_FALSE(gaps.empty());
    for (const std::string& g : gaps) EXPECT_EQ(g.rfind("QZ_1.json: ", 0), 0u) << g;
}

}  // namespace
}  // namespace wm::levels
