/*
 * Runs the level on a package generated from the needs its views declare, plus one item close-up.
 * The constructor hands that package to the rig; startAt then writes a save, creates the level and
 * continues from the save, so a test begins at a chosen label with chosen flags and items. Rigs in
 * one process share the package, while each startAt makes its own save and level.
 */
#include "tests/levels/level02/views_c/views_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views/c/views_c_needs.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level02::test {

namespace {

// The item close-up the tests open from zoom47, with its close button.
constexpr kit::ClipNeed kCloseUp[] = {{.path = "closeBtn"}};
constexpr kit::SceneNeeds kExtra[] = {{"iner9", kCloseUp}};

rt::PackagePtr makePackage() {
    // The count follows the table, one less than its size: 46 entries would give 45 pictures.
    const int pictures = static_cast<int>(strInventoryObject().size()) - 1;
    kit::Needs needs = kit::levelPackageNeeds(kit::LevelNeeds{.level = kLevel,
                                                              .labels = labelTable(),
                                                              .pictures = pictures,
                                                              .scenes = viewSceneNeedsC(),
                                                              .sounds = viewSoundsC()});
    kit::addNeeds(needs, kit::LevelNeeds{.level = kLevel, .pictures = pictures, .scenes = kExtra});
    return wm::test::generatedPackage(needs, "level02-views-c-test");
}

rt::PackagePtr viewsPackage() {
    static const rt::PackagePtr pkg = makePackage();  // the same needs always make the same package
    return pkg;
}

}  // namespace

ViewsRig::ViewsRig() : LevelRig(2, {.stem = "wm-bank-c"}) {
    shell->markEnding = true;
    usePackage(viewsPackage());
}

void ViewsRig::startAt(const std::string& label, const std::vector<const char*>& flags,
                       const std::vector<int>& items) {
    writeSave(wm::test::savedGame(label, {flags.begin(), flags.end()}, items));
    show(std::make_unique<GameMc2>());
    continueGame();
    // A failed ASSERT leaves only this function, so the calling test still goes on. The this-> is
    // needed because the parameter hides the method.
    ASSERT_EQ(this->label(), label);
}

}  // namespace wm::levels::level02::test
