// The rooms' and item close-ups' package needs hold what their code fetches: a stand-in package
// generated from them (with the kit's) builds, and the doors and the escape play on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/manifest/needs.h"
#include "levels/level01/close_ups/close_ups_needs.h"
#include "levels/level01/rooms/rooms_needs.h"
#include "levels/level01/tables/level01_tables.h"
#include "tests/levels/level01/rooms/scene_rig.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::test {
namespace {

using namespace levels::level01;

kit::Needs scenesNeeds() {
    static std::vector<kit::SceneNeeds> scenes;
    if (scenes.empty()) {
        for (auto part : {roomNeeds, itemCloseUpNeeds})
            for (const kit::SceneNeeds& s : part()) scenes.push_back(s);
    }
    kit::LevelNeeds level{
        .level = 1, .labels = labelTable(), .pictures = 47, .scenes = scenes, .sounds = roomSounds()};
    return kit::levelPackageNeeds(level);
}

rt::PackagePtr generated() {
    tools::Generated g = tools::generatePackage(scenesNeeds());
    EXPECT_TRUE(g.faults.empty()) << (g.faults.empty() ? "" : g.faults.front());
    return std::make_shared<rt::Package>(std::move(g.package));
}

TEST(ScenesNeeds, BuildAStandInPackage) {
    const kit::Needs needs = scenesNeeds();
    const std::vector<std::string> faults = kit::needsFaults(needs);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    // every room has its hotspots and its copies of the close views' clips
    ASSERT_TRUE(needs.clip("main2", "main2_door/main3"));
    EXPECT_TRUE(needs.clip("main2", "fmain2_drain"));
    EXPECT_TRUE(needs.clip("main1", "fmain1_card/oc"));
    EXPECT_TRUE(needs.clip("main12", "zoom60"));
    tools::Generated g = tools::generatePackage(needs);
    EXPECT_TRUE(g.faults.empty()) << (g.faults.empty() ? "" : g.faults.front());
}

TEST(ScenesNeeds, TheDoorOfMain2AndTheEscapePlayOnTheStandInPackage) {
    SceneRig rig;
    rig.package = generated();
    rig.sound.addPackage(rig.package);
    rig.continueAt("main2", {"i18_Hit"});
    rig.run(1000);
    rt::ClipPtr door = rig.at("main2_door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->currentFrame(), door->totalFrames());
    EXPECT_TRUE(rig.game->flag("main2_door_open"));
    rig.tap("main2_door/main3");
    EXPECT_EQ(rig.label(), "main3");

    rig.g().setFlag("i47_Hit");
    rig.go("zoom64");
    rig.run(600);
    EXPECT_EQ(rig.label(), "cong");
}

// A shut door's hotspot leads to the lock that opens it; once open, that view has nothing left to
// do and sends the player straight back, so the hotspot must not stand on the open door.
TEST(ScenesNeeds, ADoorsLockHotspotStandsOnTheShutDoorOnly) {
    struct DoorCase {
        const char* room;
        const char* door;
        const char* lock;  // the shut door's hotspot
        const char* way;   // the open door's
        const char* opened;
    };
    const DoorCase cases[] = {
        {"main2", "main2_door", "zoom16", "main3", "main2_door_open"},
        {"main4", "Gatemc/Gatemc_door", "zoom31", "main6", "i22_Hit"},
        {"main10", "Fmain10Gatemc_door", "zoom51", "main11", "i34_Hit"},
    };
    const rt::PackagePtr package = generated();
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(c.room);
        for (const bool open : {false, true}) {
            SceneRig rig;
            rig.package = package;
            rig.sound.addPackage(rig.package);
            if (open)
                rig.continueAt(c.room, {c.opened});
            else
                rig.continueAt(c.room, {});
            rig.run(200);
            const std::string door = c.door;
            EXPECT_EQ(rig.at(door + "/" + c.lock) != nullptr, !open);
            EXPECT_EQ(rig.at(door + "/" + c.way) != nullptr, open);
        }
    }
}

}  // namespace
}  // namespace wm::test
