/*
 * Puts level 6 on a package and brings it to a known state, either by playing through to a new
 * game or by continuing from a written save. Tests then set flags straight on the game object, and
 * when a rig is destroyed each remaining warning becomes a test failure.
 */
#include "garage_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level06/level06_needs.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::test {

namespace {

rt::PackagePtr garagePackage() {
    // Built on the first call and kept, so every rig in the process shares one package.
    static rt::PackagePtr p =
        generatedPackage(kit::levelPackageNeeds(levels::level06::level06Needs()), "level06-views-test");
    return p;
}

}  // namespace

GarageRig::GarageRig() : LevelRig(6, {.stem = "wm-garage"}) {
    usePackage(garagePackage());
    show(std::make_unique<levels::GameMc6>());
}

GarageRig::~GarageRig() {
    for (const std::string& w : warnings) ADD_FAILURE() << "the level logged: " << w;
}

void GarageRig::newGame() {
    LevelRig::newGame();
    // A fatal assertion returns from this function only; the calling test still runs on.
    ASSERT_EQ(label(), "main1");
}

void GarageRig::continueWith(const rt::amf::Value& save) {
    writeSave(save);
    clip->gotoAndStop("add");  // back through "start", which reads the file
    continueGame();
}

void GarageRig::set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) game->setFlag(f);
}

}  // namespace wm::test
