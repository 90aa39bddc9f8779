/*
 * Starts level 7 at any scene by way of a save: the label, flags and items a test names are
 * written to the save file, a new level object is shown, and the game is continued from it. The
 * package is built once and shared by the rigs.
 */
#include "tests/levels/level07/scenes/level07_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level07/level07_needs.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level07::test {

namespace {

rt::PackagePtr package7() {
    static const rt::PackagePtr pkg =
        wm::test::generatedPackage(kit::levelPackageNeeds(level07Needs()), "level07-test");
    return pkg;
}

}  // namespace

Level7Rig::Level7Rig() : LevelRig(7, {.stem = "wm-level7"}) {
    shell->markEnding = true;
    usePackage(package7());
}

void Level7Rig::startAt(const std::string& label, const std::vector<const char*>& flags,
                        const std::vector<int>& items) {
    writeSave(wm::test::savedGame(label, {flags.begin(), flags.end()}, items));
    show(std::make_unique<GameMc7>());
    continueGame();
    // The parameter hides the method of the same name, hence this->.
    ASSERT_EQ(this->label(), label);
}

}  // namespace wm::levels::level07::test
