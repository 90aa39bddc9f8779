#include "tests/levels/level03/rig/shop_rig.h"

#include <gtest/gtest.h>

#include <map>

#include "kit/manifest/needs.h"
#include "levels/level03/tables/level_tables.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level03::test {

namespace {

// Made once per group: the same needs always give the same package.
rt::PackagePtr groupPackage(const Group& group) {
    static std::map<const void*, rt::PackagePtr> made;
    rt::PackagePtr& p = made[group.scenes.data()];
    if (!p) {
        const int pictures = static_cast<int>(strInventoryObject().size()) - 1;
        kit::Needs needs = kit::levelPackageNeeds(
            {.level = kLevel, .labels = labelTable(), .pictures = pictures, .scenes = group.scenes, .sounds = group.sounds});
        kit::addNeeds(needs, {.level = kLevel, .pictures = pictures, .scenes = group.extra});
        p = wm::test::generatedPackage(needs);
    }
    return p;
}

}  // namespace

ShopRig::ShopRig(const Group& group) : KitRig(kLevel) { usePackage(groupPackage(group)); }

// A clip or label the package lacks, a flag the level does not know: the level says so.
ShopRig::~ShopRig() {
    for (const std::string& w : warnings) ADD_FAILURE() << w;
}

void ShopRig::continueAt(const std::string& label, const std::vector<std::string>& flags,
                         const std::vector<int>& items) {
    writeSave(wm::test::savedGame(label, flags, items));
    show(std::make_unique<GameMc3>());
    continueGame();
    game->effctsound = true;  // whatever the sound panel made of it
}

void ShopRig::startAt(const std::string& label, const std::vector<std::string>& flags, const std::vector<int>& items) {
    continueAt(label, flags, items);
    ASSERT_EQ(this->label(), label);
}

void ShopRig::take(const std::string& path) {
    tap(path);
    run(2000);
}

void ShopRig::enter(const std::string& clip, std::span<const int> answer) {
    for (size_t k = 1; k < answer.size(); ++k) turnTo(clip + "/n" + std::to_string(k), answer[k]);
}

void ShopRig::open(int picture) {
    const int k = slotWith(picture);
    ASSERT_NE(k, 0) << "item " << picture << " is not in the bar";
    tap("mcContent/mcContainer/i" + std::to_string(k));
    run(100);
}

}  // namespace wm::levels::level03::test
