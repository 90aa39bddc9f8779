#include <gtest/gtest.h>

#include <cmath>

#include "tests/runtime/sound/sound_fixture.h"

namespace wm::rt {
namespace {

using testing::SoundRig;
using testing::soundPackage;

TEST(SoundSystem, ChannelEndsAfterDurationTimesLoops) {
    struct Case {
        int loops;
        int64_t lengthMs;
    };
    for (Case c : {Case{0, 200}, Case{1, 200}, Case{3, 600}, Case{-5, 200}}) {
        SCOPED_TRACE(c.loops);
        SoundRig rig;
        Channel ch = rig.sound.play("beep", 0.5, c.loops);
        ASSERT_TRUE(ch->valid());
        rig.step(c.lengthMs - 1);
        EXPECT_TRUE(ch->playing());
        rig.clock.advance(1);
        EXPECT_FALSE(ch->playing());  // by the clock, before the tick tidies up
        rig.sound.update();
        EXPECT_EQ(rig.sound.playingCount(), 0);
        // Stopping a finished channel must not reach the device: its mixer channel may carry
        // another sound by now.
        ch->stop();
        EXPECT_TRUE(rig.silent->stopped().empty());
    }
}

TEST(SoundSystem, LoopForeverPlaysUntilStopped) {
    SoundRig rig;
    Channel music = rig.sound.play("music", 0.8, kLoopForever);
    rig.step(10'000'000);
    EXPECT_TRUE(music->playing());
    ASSERT_EQ(rig.silent->played().size(), 1u);
    EXPECT_TRUE(rig.silent->played()[0].forever);
    EXPECT_EQ(rig.silent->played()[0].startMs, 0);

    music->stop();
    EXPECT_FALSE(music->playing());
    ASSERT_EQ(rig.silent->stopped().size(), 1u);
    EXPECT_EQ(rig.silent->stopped()[0].name, "music");
    EXPECT_FALSE(rig.silent->stopped()[0].byStopAll);
}

TEST(SoundSystem, VolumeIsClampedAndReachesTheDeviceWhilePlaying) {
    SoundRig rig;
    Channel ch = rig.sound.play("music", 7, kLoopForever);
    EXPECT_DOUBLE_EQ(rig.silent->played()[0].volume, 1);
    struct Case {
        double set, expect;
    };
    for (Case c : {Case{0.3, 0.3}, Case{2, 1}, Case{-1, 0}, Case{NAN, 0}, Case{1.0 / 300, 1.0 / 300}}) {
        ch->setVolume(c.set);
        EXPECT_DOUBLE_EQ(ch->volume(), c.expect);
        EXPECT_DOUBLE_EQ(rig.silent->volumeOf(ch->voice()), c.expect);
    }
    ch->stop();
    ch->setVolume(0.5);  // a stopped channel keeps the number, the device hears nothing of it
    EXPECT_DOUBLE_EQ(ch->volume(), 0.5);
    EXPECT_DOUBLE_EQ(rig.silent->volumeOf(ch->voice()), -1);
}

TEST(SoundSystem, StopOneLeavesTheOthersStopAllEndsEverything) {
    SoundRig rig;
    Channel music = rig.sound.play("music", 1, kLoopForever);
    Channel beep = rig.sound.play("beep");
    Channel door = rig.sound.play("door");
    beep->stop();
    EXPECT_EQ(rig.sound.playingNames(), (std::vector<std::string>{"music", "door"}));

    rig.sound.stopAll();
    EXPECT_FALSE(music->playing());
    EXPECT_FALSE(door->playing());
    EXPECT_EQ(rig.sound.playingCount(), 0);
    EXPECT_EQ(rig.silent->stopAllCount(), 1);
    EXPECT_EQ(rig.silent->stopped().size(), 3u);  // beep by itself, music and door by stopAll

    music->stop();  // already ended: nothing more reaches the device
    EXPECT_EQ(rig.silent->stopped().size(), 3u);

    // Playing again after stopAll works as ever.
    EXPECT_TRUE(rig.sound.play("music", 1, kLoopForever)->playing());
}

TEST(SoundSystem, UnknownNameIsHarmlessAndLoggedOnce) {
    SoundRig rig;
    Channel a = rig.sound.play("Level1_missing", 1);
    Channel b = rig.sound.play("Level1_missing", 1, kLoopForever);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->valid());
    EXPECT_FALSE(b->playing());
    a->setVolume(0.2);
    a->stop();
    EXPECT_TRUE(rig.silent->played().empty());
    ASSERT_EQ(rig.log.size(), 1u);
    EXPECT_NE(rig.log[0].find("\"Level1_missing\""), std::string::npos);
}

TEST(SoundSystem, LatestPackageWinsAndRemovingItUncoversTheOlder) {
    SoundRig rig;
    auto level = soundPackage("level02.json", {{"beep", "square", 880, 50, 0.2}});
    rig.sound.addPackage(level);
    EXPECT_EQ(rig.sound.find("beep")->wave, "square");
    EXPECT_EQ(rig.sound.find("music")->wave, "triangle");  // the older package still serves the rest

    Channel ch = rig.sound.play("beep");
    rig.sound.removePackage(level);
    EXPECT_EQ(rig.sound.find("beep")->wave, "sine");
    EXPECT_TRUE(ch->playing());  // a sound already started plays on
    rig.step(50);
    EXPECT_FALSE(ch->playing());
}

// The app's silent backend plays for as long as a run lasts: it keeps what sounds now, never a
// list of every sound it was asked for.
TEST(SoundSystem, ASilentRunKeepsNoRecordOfWhatItPlayed) {
    VirtualClock clock;
    auto silent = std::make_shared<SilentBackend>();
    SoundSystem sound(silent, clock);
    sound.addPackage(soundPackage("p.json", {{"beep", "sine", 440, 10, 0.5}, {"music", "sine", 220, 100, 0.5}}));
    Channel music = sound.play("music", 0.3, kLoopForever);
    for (int i = 0; i < 500; ++i) {
        sound.play("beep", 0.5, 1);
        clock.advance(20);
        sound.update();
    }
    EXPECT_TRUE(silent->played().empty());
    EXPECT_DOUBLE_EQ(silent->volumeOf(music->voice()), 0.3);
    sound.stopAll();
    EXPECT_TRUE(silent->stopped().empty());
    EXPECT_EQ(silent->volumeOf(music->voice()), -1);
}

TEST(SoundSystem, ChannelsOutliveTheSystemHarmlessly) {
    auto clock = std::make_unique<VirtualClock>();
    auto silent = std::make_shared<SilentBackend>(SilentBackend::Record::Everything);
    Channel ch;
    {
        SoundSystem sound(silent, *clock);
        sound.addPackage(soundPackage("p.json", {{"music", "sine", 220, 100, 0.5}}));
        ch = sound.play("music", 1, kLoopForever);
    }
    EXPECT_EQ(silent->stopped().size(), 1u);  // silenced with the system
    clock.reset();
    EXPECT_FALSE(ch->playing());
    ch->setVolume(0.1);
    ch->stop();
}

}  // namespace
}  // namespace wm::rt
