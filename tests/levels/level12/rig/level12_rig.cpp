/*
 * Brings level 12 up for one scene group in two steps: the constructor selects a package generated
 * from the group's needs, then startAt writes a save, shows the level and continues from it. Rigs
 * whose groups have the same name share one package for the life of the process.
 */
#include "tests/levels/level12/rig/level12_rig.h"

#include <gtest/gtest.h>

#include <map>

#include "kit/manifest/needs.h"
#include "levels/level12/tables/level_tables.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level12::test {

namespace {

rt::PackagePtr groupPackage(const GroupNeeds& group) {
    static std::map<std::string, rt::PackagePtr> made;  // the same needs always make the same package
    // A new name gets a null entry, filled below through this reference. Two groups with different
    // needs must not share a name, or the second would get the first one's package.
    rt::PackagePtr& pkg = made[group.name];
    if (pkg) return pkg;
    // Entry 0 is no item, so a table of 44 entries gives 43 pictures.
    const int pictures = static_cast<int>(strInventoryObject().size()) - 1;
    kit::Needs needs = kit::levelPackageNeeds(kit::LevelNeeds{.level = kLevel,
                                                              .labels = labelTable(),
                                                              .pictures = pictures,
                                                              .scenes = group.scenes(),
                                                              .sounds = group.sounds()});
    pkg = wm::test::generatedPackage(needs, std::string("level12-") + group.name + "-test");
    return pkg;
}

}  // namespace

Level12Rig::Level12Rig(const GroupNeeds& group) : LevelRig(12, {.stem = std::string("wm-l12-") + group.name}) {
    shell->markEnding = true;
    usePackage(groupPackage(group));
}

void Level12Rig::startAt(const std::string& label, const std::vector<const char*>& flags, const std::vector<int>& items) {
    writeSave(wm::test::savedGame(label, {flags.begin(), flags.end()}, items));
    show(std::make_unique<GameMc12>());
    continueGame();
    ASSERT_EQ(this->label(), label);
}

}  // namespace wm::levels::level12::test
