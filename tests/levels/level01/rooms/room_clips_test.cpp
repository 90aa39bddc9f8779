// The clips that belong to level 1's rooms alone: doors, gates, the street lamp, the final door,
// the text boxes and the way to "main7". Each is rebuilt from its flags on every entry.
#include <gtest/gtest.h>

#include "tests/levels/level01/rooms/scene_rig.h"

namespace wm::test {
namespace {

TEST(Main2Door, OpensOnceWithItsSoundWhenTheKeyWasUsedThenStandsOpen) {
    SceneRig rig;
    rig.continueAt("main2", {});
    rt::ClipPtr door = rig.at("main2_door");
    EXPECT_EQ(door->currentFrame(), 1);
    EXPECT_TRUE(rig.at("main2_door/zoom16")->buttonMode());
    // The way through is not on the shut door at all, so the lookup finds no clip.
    EXPECT_FALSE(rig.at("main2_door/main3"));

    // the key used in "zoom16" sends the player back here: the door opens while they watch
    rig.g().setFlag("i18_Hit");
    // The flag alone changes nothing on show. The room is left and entered again so that the door
    // is rebuilt with it.
    rig.go("main1");
    rig.tap("main2");
    // Fetched again after the entry, as the clip held from the first visit belongs to the old
    // room.
    door = rig.at("main2_door");
    EXPECT_EQ(door->currentFrame(), 2);
    // The input is locked while the door plays and free again when it reaches its last frame.
    EXPECT_TRUE(rig.game->inputLocked());
    EXPECT_EQ(rig.played("Level1_door_open"), 1);
    rig.run(500);
    EXPECT_EQ(door->currentFrame(), door->totalFrames());
    EXPECT_FALSE(rig.game->inputLocked());
    // The saved mark that the opening has been seen. Later entries go by it to stand the door open
    // without lock or sound.
    EXPECT_TRUE(rig.game->sharedobj().get("main2_door_open").boolOr(false));
    rig.tap("main2_door/main3");
    EXPECT_EQ(rig.label(), "main3");

    // later entries: open at once, silently
    rig.go("main2");
    door = rig.at("main2_door");
    EXPECT_EQ(door->currentFrame(), door->totalFrames());
    EXPECT_FALSE(rig.game->inputLocked());
    // Still the one play from the first opening.
    EXPECT_EQ(rig.played("Level1_door_open"), 1);
}

TEST(Main7Doors, OneClickEachOpensItForGoodWithoutLockingInput) {
    SceneRig rig;
    rig.continueAt("main7", {});
    rig.tap("fmain7_BDoor1");
    // Checked with no time run: the door goes straight to its open frame, which is why no lock is
    // needed.
    EXPECT_EQ(rig.at("fmain7_BDoor1")->currentFrame(), 2);
    EXPECT_TRUE(rig.game->sharedobj().get("fmain7_BDoor1_open1").boolOr(false));
    EXPECT_FALSE(rig.game->inputLocked());
    EXPECT_TRUE(rig.at("fmain7_BDoor1/main8")->buttonMode());
    // The doors have separate states, so opening the first must leave the second shut, now and
    // after the next entry.
    EXPECT_EQ(rig.at("fmain7_BDoor2")->currentFrame(), 1);
    rig.tap("fmain7_BDoor1");  // open already: no second sound
    EXPECT_EQ(rig.played("Level1_door_open"), 1);

    rig.go("main4");
    rig.go("main7");
    EXPECT_EQ(rig.at("fmain7_BDoor1")->currentFrame(), 2);
    EXPECT_EQ(rig.at("fmain7_BDoor2")->currentFrame(), 1);
    rig.tap("fmain7_BDoor1/main8");
    EXPECT_EQ(rig.label(), "main8");
}

TEST(Gates, StandOpenOnTheReturnFromTheirCloseView) {
    // Both gates keep the same rules under different names: shut, a gate offers its close view and
    // has no way through; with its flag set, the next entry finds it on its last frame and the way
    // leads on.
    const struct {
        const char* room;
        const char* gate;
        const char* hitFlag;
        const char* closeView;  // hotspot on the gate
        const char* way;        // the way through, on the open gate
        const char* elsewhere;
    } cases[] = {
        {"main4", "Gatemc/Gatemc_door", "i22_Hit", "zoom31", "main6", "main3"},
        {"main10", "Fmain10Gatemc_door", "i34_Hit", "zoom51", "main11", "main9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        SceneRig rig;
        rig.continueAt(c.room, {});
        const std::string gate = c.gate;
        EXPECT_EQ(rig.at(gate)->currentFrame(), 1);
        EXPECT_TRUE(rig.at(gate + "/" + c.closeView)->buttonMode());
        EXPECT_FALSE(rig.at(gate + "/" + c.way));

        rig.g().setFlag(c.hitFlag);
        // Setting the flag does not move the gate on show; it takes a new entry to rebuild it.
        rig.go(c.elsewhere);
        rig.go(c.room);
        EXPECT_EQ(rig.at(gate)->currentFrame(), rig.at(gate)->totalFrames());
        // Unlike the door in "main2", the gate does not play while the player waits, so the input
        // is free at once.
        EXPECT_FALSE(rig.game->inputLocked());
        rig.tap(gate + "/" + c.way);
        EXPECT_EQ(rig.label(), c.way);
    }
}

TEST(BookWay, LeadsToMain7OnlyOnceTheBooksCloseUpWasSeenAndSaysSoTillThen) {
    SceneRig rig;
    // Flat_saw is the closed flag of this room's text box (see RoomTextBoxes), so the box is out
    // of the way. The last list puts item 27 in the player's slots.
    rig.continueAt("main4", {"Flat_saw"}, {27});
    EXPECT_FALSE(rig.at("bmain7")->buttonMode());
    EXPECT_TRUE(rig.at("bmain7/waitmark")->visible());
    rig.tap("bmain7");
    EXPECT_EQ(rig.label(), "main4");
    // A refused tap must be silent as well as leave the label alone.
    EXPECT_EQ(rig.played("Level1_Arrow_click"), 0);

    rig.g().setFlag("bookcardclick_card");
    rig.go("main3");
    rig.go("main4");
    EXPECT_TRUE(rig.at("bmain7")->buttonMode());
    EXPECT_FALSE(rig.at("bmain7/waitmark")->visible());
    rig.tap("bmain7");
    EXPECT_EQ(rig.label(), "main7");
    EXPECT_TRUE(rig.game->flag("flat_clk"));
    // Taking the way uses up item 27: it was given at the start, and now no slot shows it.
    EXPECT_EQ(rig.shownSlotWith(27), 0);
}

TEST(RoomTextBoxes, ShowOnEveryEntryUntilClosedOnce) {
    // Seeing a box is not enough to put it away. It comes back on the second entry, and only a tap
    // on its clsbn sets the saved flag that keeps it hidden afterwards.
    const struct {
        const char* room;
        const char* box;
        const char* flag;
        const char* elsewhere;
    } cases[] = {{"main4", "Boytext", "Flat_saw", "main3"},
                 {"main8", "firsttextbox3", "firsttextbox3_saw", "main7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        SceneRig rig;
        rig.continueAt(c.room, {});
        EXPECT_TRUE(rig.at(c.box)->visible());
        rig.go(c.elsewhere);
        rig.go(c.room);
        ASSERT_TRUE(rig.at(c.box)->visible());
        rig.tap(std::string(c.box) + "/clsbn");
        EXPECT_FALSE(rig.at(c.box)->visible());
        EXPECT_TRUE(rig.game->sharedobj().get(c.flag).boolOr(false));
        rig.go(c.elsewhere);
        rig.go(c.room);
        EXPECT_FALSE(rig.at(c.box)->visible());
    }
}

TEST(StreetLamp, TakesTheDustbinInTheRoomWithoutLockingInput) {
    SceneRig rig;
    // Item 7 is the only one given, so it lies in slot 1, the slot named in the drop below.
    rig.continueAt("main2", {"postclick_squre"}, {7});
    rt::ClipPtr post = rig.at("fmain2_streetlamp/fmain2_post");
    EXPECT_EQ(post->currentFrame(), post->totalFrames());  // mirrors the post opened in "zoom20"
    rig.drop(1, "fmain2_streetlamp/f");
    EXPECT_TRUE(rig.game->flag("i7_Hit"));
    EXPECT_FALSE(rig.game->inputLocked());
    // The item leaves its slot with the drop itself, not when the lamp has finished playing.
    EXPECT_EQ(rig.shownSlotWith(7), 0);
    rig.run(500);
    rt::ClipPtr lamp = rig.at("fmain2_streetlamp");
    EXPECT_EQ(lamp->currentFrame(), lamp->totalFrames());
    // Looked up again, now that the lamp has moved to its last frame: the post on it must stand
    // open there too.
    post = rig.at("fmain2_streetlamp/fmain2_post");
    EXPECT_EQ(post->currentFrame(), post->totalFrames());

    // The lamp is rebuilt from the flag on this entry and must stand on its last frame without
    // playing again.
    rig.go("main1");
    rig.go("main2");
    lamp = rig.at("fmain2_streetlamp");
    EXPECT_EQ(lamp->currentFrame(), lamp->totalFrames());
}

TEST(FinalDoor, TakesTheWeightOnlyOnceTheFlowerLockerIsOpen) {
    SceneRig rig;
    rig.continueAt("main12", {"i31_Hit"}, {43});
    // the hammer's first door stands open, the second not yet
    EXPECT_EQ(rig.at("Bgmain12_door1")->currentFrame(), 2);
    EXPECT_EQ(rig.at("Bgmain12_door2")->currentFrame(), 1);
    EXPECT_TRUE(rig.at("fmain12_finaldoor/zoom62")->buttonMode());

    // Refused while the locker is shut: no flag is set, and the item goes back to slot 1, so the
    // player can try again later.
    rig.drop(1, "fmain12_finaldoor/f");
    EXPECT_FALSE(rig.game->flag("i43_Hit"));
    EXPECT_EQ(rig.shownSlotWith(43), 1);

    rig.g().setFlag("num20_Corrected");
    // The locker is rebuilt on entry, so the new flag shows only after leaving and coming back.
    rig.go("main11");
    rig.go("main12");
    rt::ClipPtr locker = rig.at("fmain12_finaldoor/fmain12_flolocker");
    EXPECT_EQ(locker->currentFrame(), locker->totalFrames());
    rig.drop(1, "fmain12_finaldoor/f");
    EXPECT_TRUE(rig.game->flag("i43_Hit"));
    // The door holds the input while it opens. The way to "zoom64" is tapped only after it has
    // reached its last frame and the lock is off.
    EXPECT_TRUE(rig.game->inputLocked());
    rig.run(500);
    rt::ClipPtr door = rig.at("fmain12_finaldoor");
    EXPECT_EQ(door->currentFrame(), door->totalFrames());
    EXPECT_FALSE(rig.game->inputLocked());
    rig.tap("fmain12_finaldoor/zoom64");
    EXPECT_EQ(rig.label(), "zoom64");
}

}  // namespace
}  // namespace wm::test
