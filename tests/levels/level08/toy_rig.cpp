/*
 * Builds a package from the rooms' needs plus one scene group, shows level 8's class on it, and
 * offers shortcuts for flags, items and moves. Logged warnings become test failures when the rig
 * is destroyed.
 */
#include "toy_rig.h"

#include <gtest/gtest.h>

#include <map>

#include "kit/manifest/needs.h"
#include "levels/level08/level08_needs.h"
#include "levels/level08/tables/level_tables.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::test {

namespace {

namespace l8 = levels::level08;

rt::PackagePtr toyPackage(std::span<const kit::SceneNeeds> group) {
    // Keyed by the address of the group's first scene, so rigs on the same group share one
    // package.
    static std::map<const void*, rt::PackagePtr> built;
    rt::PackagePtr& p = built[group.data()];
    if (p) return p;
    // Entry 0 is no picture: 44 entries give 43.
    const int pictures = static_cast<int>(l8::strInventoryObject().size()) - 1;
    kit::Needs needs = kit::levelPackageNeeds(
        {.level = l8::kLevel, .labels = l8::labelTable(), .pictures = pictures, .scenes = l8::roomSceneNeeds()});
    kit::addNeeds(needs, kit::LevelNeeds{.level = l8::kLevel, .pictures = pictures, .scenes = group});
    p = generatedPackage(needs, "level08-test");
    return p;
}

}  // namespace

ToyRig::ToyRig(std::span<const kit::SceneNeeds> group) : LevelRig(8, {.stem = "wm-toys"}) {
    usePackage(toyPackage(group));
    show(std::make_unique<levels::GameMc8>());
}

ToyRig::~ToyRig() {
    for (const std::string& w : warnings) ADD_FAILURE() << w;
}

void ToyRig::set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) game->setFlag(f);
}

void ToyRig::give(int picture) {
    game->clickFunction(picture, l8::strInventoryObject()[picture].takenFlag);
    // Lets the pick-up finish before the test goes on.
    run(2500);
}

void ToyRig::enter(const std::string& label) {
    go(label);
    tick();
}

}  // namespace wm::test
