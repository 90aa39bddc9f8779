/*
 * Puts level 10 on a generated package and plays it through pointer events, save files and virtual
 * time. Rigs made with the same scene groups share one package, while the level object is new for
 * each rig. A test enters either by a new game or by a save written for it, and may do so
 * repeatedly on one rig, each time passing "start" again. Warnings gathered on the way become
 * failures when the rig goes.
 */
#include "tests/levels/level10/rig/house_rig.h"

#include <gtest/gtest.h>

#include <map>

#include "kit/manifest/needs.h"
#include "levels/level10/rooms/rooms_needs.h"
#include "levels/level10/tables/level_tables.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::test {

namespace {

namespace l10 = levels::level10;

rt::PackagePtr buildPackage(const std::vector<NeedGroup>& groups) {
    // Entry 0 of the item table is no picture: a table of 41 entries would ask for 40.
    const int pictures = static_cast<int>(l10::strInventoryObject().size()) - 1;
    kit::Needs needs = kit::levelPackageNeeds({.level = l10::kLevel,
                                               .labels = l10::labelTable(),
                                               .pictures = pictures,
                                               .scenes = l10::roomSceneNeeds()});
    for (NeedGroup group : groups) kit::addNeeds(needs, {.level = l10::kLevel, .pictures = pictures, .scenes = group()});
    return generatedPackage(needs, "level10-test");
}

// The same needs give the same package: built once per set of groups.
rt::PackagePtr housePackage(const std::vector<NeedGroup>& groups) {
    // The key is the list of group functions in the order given, so {a, b} and {b, a} build two
    // packages.
    static std::map<std::vector<NeedGroup>, rt::PackagePtr> built;
    rt::PackagePtr& p = built[groups];
    if (!p) p = buildPackage(groups);
    return p;
}

}  // namespace

HouseRig::HouseRig(std::vector<NeedGroup> groups) : LevelRig(10, {.stem = "wm-house"}) {
    usePackage(housePackage(groups));
    show(std::make_unique<levels::GameMc10>());
}

HouseRig::~HouseRig() {
    for (const std::string& w : warnings) ADD_FAILURE() << w;
}

void HouseRig::newGame() {
    LevelRig::newGame();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(label(), "main1");
}

void HouseRig::continueAt(const std::string& label, const std::vector<std::string>& flags,
                          const std::vector<int>& items) {
    writeSave(savedGame(label, flags, items));
    clip->gotoAndStop("add");  // back through "start", which reads the file
    continueGame();
    game->effctsound = true;
}

void HouseRig::set(const std::vector<std::string>& flags) {
    for (const std::string& f : flags) game->setFlag(f);
}

void HouseRig::drag(int picture, const std::string& onto) {
    const int k = shownSlotWith(picture);
    // Slots count from 1, so 0 means the item isn't on show. Stopping here keeps the press from
    // going to a slot "i0".
    if (k == 0) {
        ADD_FAILURE() << "no slot shows item " << picture;
        return;
    }
    down("mcContent/mcContainer/i" + std::to_string(k));
    const rt::Point to = centre(onto);
    loop.pointerMove(to);
    up(to);
}

void HouseRig::take(const std::string& path) {
    tap(path);
    run(2000);
}

void HouseRig::dial(const std::string& lock, std::span<const int> answer, const std::string& confirm) {
    // answer[0] is never read, since dials count from 1: {0, 7, 4} turns n1 to 7 and n2 to 4. An
    // empty answer turns nothing and the confirm button is still tapped.
    for (size_t k = 1; k < answer.size(); ++k) turnTo(lock + "/n" + std::to_string(k), answer[k]);
    tap(confirm);
}

}  // namespace wm::test
