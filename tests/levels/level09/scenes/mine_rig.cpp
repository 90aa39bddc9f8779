/*
 * Shows the level's class on a generated package and lets a test start in any scene from a written
 * save instead of playing up to it. The save has to be on disk before the clip goes back through
 * its frames and the game continues. Warnings are turned into failures when the rig is destroyed.
 */
#include "mine_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level09/level09_needs.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::test {

namespace {

rt::PackagePtr minePackage() {
    // Built at first use and shared by the later rigs of the process, so a test must not change
    // the package.
    static rt::PackagePtr p =
        generatedPackage(kit::levelPackageNeeds(levels::level09::level09Needs()), "level09-test");
    return p;
}

}  // namespace

MineRig::MineRig() : LevelRig(9, {.stem = "wm-mine"}) {
    usePackage(minePackage());
    show(std::make_unique<levels::GameMc9>());
}

MineRig::~MineRig() {
    for (const std::string& w : warnings) ADD_FAILURE() << "the level warned: " << w;
}

void MineRig::continueAt(const std::string& label, const std::vector<std::string>& flags,
                         const std::vector<int>& items) {
    writeSave(savedGame(label, flags, items));
    clip->gotoAndStop("add");
    continueGame();
    run(100);
}

void MineRig::reopen() {
    // The same object goes back on the shell, so state it failed to drop at Home shows up here.
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("start");
}

void MineRig::enter(const std::string& label) {
    go(label);
    run(50);
}

}  // namespace wm::test
