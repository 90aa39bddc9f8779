#include "bank_rig.h"

#include <gtest/gtest.h>

#include <map>

#include "kit/manifest/needs.h"
#include "levels/level02/rooms/rooms_needs.h"
#include "levels/level02/tables/level_tables.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::test {

namespace {

rt::PackagePtr buildPackage(std::span<const kit::SceneNeeds> extra) {
    namespace l2 = levels::level02;
    kit::LevelNeeds rooms{.level = l2::kLevel,
                          .labels = l2::labelTable(),
                          .pictures = static_cast<int>(l2::strInventoryObject().size()) - 1,
                          .scenes = l2::roomSceneNeeds()};
    kit::Needs needs = kit::levelPackageNeeds(rooms);
    kit::addNeeds(needs, kit::LevelNeeds{.level = l2::kLevel, .pictures = rooms.pictures, .scenes = extra});
    return wm::test::generatedPackage(needs, "level02-rooms-test");
}

// The same needs give the same package: built once per set of extras.
rt::PackagePtr bankPackage(std::span<const kit::SceneNeeds> extra) {
    static std::map<const void*, rt::PackagePtr> built;
    rt::PackagePtr& p = built[extra.data()];
    if (!p) p = buildPackage(extra);
    return p;
}

}  // namespace

BankRig::BankRig(std::span<const kit::SceneNeeds> extra) : LevelRig(2, {.stem = "wm-bank"}) {
    usePackage(bankPackage(extra));
    show(std::make_unique<levels::GameMc2>());
}

BankRig::~BankRig() {
    // a flag set that the level does not save would be lost at the next Continue
    for (const std::string& w : warnings)
        if (w.find("is not one of the level's flags") != std::string::npos) ADD_FAILURE() << w;
}

void BankRig::newGame() {
    LevelRig::newGame();
    ASSERT_EQ(label(), "main1");
}

void BankRig::continueWith(const rt::amf::Value& save) {
    writeSave(save);
    clip->gotoAndStop("add");  // back through "start", which reads the file
    continueGame();
}

void BankRig::set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) game->setFlag(f);
}

}  // namespace wm::test
