// Every scene of level 6 entered on the package generated from the level's needs, fresh and with
// everything done: nothing the scenes fetch is missing (the rig fails on any warning), and no
// scene leaves the input lock on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage_rig.h"
#include "levels/level06/tables/level_tables.h"

namespace wm::test {
namespace {

std::vector<std::string> sceneLabels() {
    std::vector<std::string> out;
    for (const kit::LabelRange& r : levels::level06::labelTable())
        if (r.last > 0)
            for (int n = r.first; n <= r.last; ++n) out.push_back(r.stem + std::to_string(n));
    return out;
}

TEST(Level06Scenes, EachSceneOfAFreshGameShowsWithoutAWarning) {
    GarageRig r;
    r.newGame();
    for (const std::string& label : sceneLabels()) {
        if (label.starts_with("iner")) continue;  // opened from the bar only
        r.go(label);
        r.run(100);
        EXPECT_EQ(r.label(), label);
        EXPECT_FALSE(r.locked()) << label;
    }
}

TEST(Level06Scenes, EachSceneWithEveryFlagSetRestoresWithoutAWarning) {
    GarageRig r;
    r.newGame();
    for (const char* f : levels::level06::progressFlags()) r.game->setFlag(f);
    for (const std::string& label : sceneLabels()) {
        if (label == "zoom58" || label == "main6") continue;  // the open door ends the level
        r.go(label);
        r.run(100);
        EXPECT_FALSE(r.locked()) << label;
    }
}

}  // namespace
}  // namespace wm::test
