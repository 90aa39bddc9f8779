/*
 * Runs level 11's game on a generated package and starts it from a save written for each test. The
 * constructor has to show the game first, as continueAt then works on its clip: it writes the
 * save, stops at "add" and continues from there. The destructor turns logged warnings into test
 * failures.
 */
#include "yard_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level11/level11_needs.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::test {

namespace {

rt::PackagePtr yardPackage() {
    // Built by the first rig and shared by later ones in the same process.
    static rt::PackagePtr p = wm::test::generatedPackage(kit::levelPackageNeeds(levels::level11::level11Needs()),
                                                         "level11-rooms-test");
    return p;
}

}  // namespace

YardRig::YardRig() : LevelRig(11, {.stem = "wm-yard"}) {
    usePackage(yardPackage());
    show(std::make_unique<levels::GameMc11>());
}

YardRig::~YardRig() {
    for (const std::string& w : warnings) ADD_FAILURE() << "the level warned: " << w;
}

void YardRig::continueAt(const char* at, std::initializer_list<int> items, std::initializer_list<const char*> flags) {
    rt::amf::Value v = savedGame(std::string(at), {flags.begin(), flags.end()}, items);
    v.set("timeCount", 10);
    writeSave(v);
    clip->gotoAndStop("add");
    continueGame();
}

void YardRig::drag(int picture, const std::string& onto) {
    const int k = shownSlotWith(picture);
    // Slot 0 means not shown; the assertion ends only this call, and the calling test runs on.
    ASSERT_NE(k, 0) << "no slot shows item " << picture;
    down("mcContent/mcContainer/i" + std::to_string(k));
    const rt::Point to = centre(onto);
    loop.pointerMove(to);
    up(to);
}

}  // namespace wm::test
