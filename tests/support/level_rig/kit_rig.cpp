/*
 * Shows either level 1's class or a TestLevel on the package the constructor installs, and keeps
 * spy pointed at the object now shown.
 */
#include "tests/support/level_rig/kit_rig.h"

#include "levels/level01/tables/level01_tables.h"
#include "tests/support/level_rig/level01_package.h"

namespace wm::test {

KitRig::KitRig(int saveLevel) : LevelRig(saveLevel, {.stem = "wm-kit"}) { usePackage(level01TestPackage()); }

TestLevel::TestLevel(int level) : kit::GameMc(tablesFor(level)) {}

kit::LevelTables TestLevel::tablesFor(int level) {
    kit::LevelTables t = levels::level01::level01Tables();
    t.level = level;
    return t;
}

void KitRig::open(int level) {
    if (level == 1) {
        auto g = std::make_unique<TestGameMc1>();
        // Taken before the move empties g; the object itself stays put, so spy holds until the
        // next open.
        spy = &g->spy;
        show(std::move(g));
    } else {
        auto g = std::make_unique<TestLevel>(level);
        spy = &g->spy;
        show(std::move(g));
    }
}

void KitRig::reopen() {
    // No init here, so the level's state and the scenes in spy carry over.
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("start");
}

}  // namespace wm::test
