/*
 * Runs level 12 on a package generated from the truck scenes' needs alone. The constructor selects
 * that package, and startAt then writes a save, shows the level and continues from the save, so
 * the save must be written before the level is continued.
 */
#include "tests/levels/level12/truck/truck_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level12/tables/level_tables.h"
#include "levels/level12/truck/truck_views.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level12::test {

namespace {

rt::PackagePtr makePackage() {
    const int pictures = static_cast<int>(strInventoryObject().size()) - 1;
    kit::Needs needs = kit::levelPackageNeeds(kit::LevelNeeds{.level = kLevel,
                                                              .labels = labelTable(),
                                                              .pictures = pictures,
                                                              .scenes = truckSceneNeeds(),
                                                              .sounds = truckSounds()});
    return wm::test::generatedPackage(needs, "level12-truck-test");
}

// The first call builds the package and later calls return the same one, so the cost of generating
// it is paid once per process.
rt::PackagePtr truckPackage() {
    static const rt::PackagePtr pkg = makePackage();
    return pkg;
}

}  // namespace

TruckRig::TruckRig() : LevelRig(12, {.stem = "wm-truck"}) {
    shell->markEnding = true;
    usePackage(truckPackage());
}

void TruckRig::startAt(const std::string& label, const std::vector<const char*>& flags, const std::vector<int>& items) {
    writeSave(wm::test::savedGame(label, {flags.begin(), flags.end()}, items));
    show(std::make_unique<GameMc12>());
    continueGame();
    // A failed ASSERT returns from startAt only; the calling test carries on. The this-> is needed
    // because the parameter hides the method label().
    ASSERT_EQ(this->label(), label);
}

}  // namespace wm::levels::level12::test
