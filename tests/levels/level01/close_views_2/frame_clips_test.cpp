// Close views whose clip restores itself from one flag and hands out what it holds.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_2/views_rig.h"

namespace wm::test {
namespace {

TEST(FrameClips, ADropTargetRestoresFromItsHitFlagAndGivesItsItemOnce) {
    ViewsRig rig;
    rig.enter("zoom45");
    EXPECT_EQ(rig.g().backFrame, "main9");
    EXPECT_EQ(rig.at("fmain9_chisel")->currentFrame(), 1);  // waits for the chisel head
    EXPECT_FALSE(rig.armedPickup());

    rig.g().setFlag("i36_Hit");  // as the drop of item 36 leaves it
    rig.enter("main9");
    rig.enter("zoom45");
    rt::ClipPtr chisel = rig.at("fmain9_chisel");
    EXPECT_EQ(chisel->currentFrame(), chisel->totalFrames());
    ASSERT_TRUE(rig.at("fmain9_chisel/oc"));
    EXPECT_EQ(rig.armedPickup(), rig.at("fmain9_chisel/oc"));
    EXPECT_FALSE(rig.locked());

    rig.tap("fmain9_chisel/oc");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("chisel_taken1"));
    EXPECT_EQ(rig.slotWith(33), 1);

    rig.enter("main9");
    rig.enter("zoom45");
    EXPECT_FALSE(rig.at("fmain9_chisel/oc")->visible());
    rig.tap("fmain9_chisel/oc");
    rig.run(2000);
    EXPECT_EQ(rig.slotWith(33), 1);
    EXPECT_FALSE(rig.game->bar().slot(2).placed);
}

// The gate lock of "zoom51" takes the key and sends the player back to the opened gate; from then
// on the view returns to "main10" at once.
TEST(FrameClips, TheGateLockSendsThePlayerBackToTheRoom) {
    ViewsRig rig(savedGame("zoom51", {34}));
    rig.drop(1, "fmain10_lock1/f");
    EXPECT_TRUE(rig.game->flag("i34_Hit"));
    EXPECT_EQ(rig.slotWith(34), 0);
    rig.run(1000);
    EXPECT_EQ(rig.label(), "main10");
    EXPECT_FALSE(rig.locked());
    rig.enter("zoom51");
    EXPECT_EQ(rig.label(), "main10");
}

// Sets the lock's dials to the answer by clicking each from frame 1.
void dial(ViewsRig& rig, const std::string& lock, std::initializer_list<int> answer) {
    int k = 1;
    for (int frame : answer) {
        const std::string path = lock + "/N" + std::to_string(k++);
        for (int f = 1; f < frame; ++f) rig.tap(path);
        EXPECT_EQ(rig.at(path)->currentFrame(), frame) << path;
    }
}

struct LockCase {
    const char* view;
    const char* lock;
    std::initializer_list<int> answer;
    const char* clue;
    const char* solved;
    const char* sound;   // nullptr: none
    int reward;          // 0: none
    int usedItem;        // leaves the bar on opening; 0: none
};

// The right dials do nothing until the clue is seen; then the confirm button opens the lock, once.
TEST(FrameClips, ADialLockOpensOnlyAfterItsClueAndTakesItsUsedItem) {
    const LockCase cases[] = {
        {"zoom44", "fmain9_box2", {4, 6, 7, 3}, "Clue8_Saw", "num8_Corrected", nullptr, 32, 29},
        {"zoom55", "fmain10_lock3", {4, 3, 1, 2}, "Clue9_Saw", "num9_Corrected", "Level1_slide", 39, 0},
        {"zoom62", "fmain12_flolocker", {4, 3, 2, 1}, "Clue20_Saw", "num20_Corrected", "dooropen", 0, 20},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.view);
        ViewsRig rig(savedGame(c.view, {29, 20}));
        ASSERT_EQ(rig.label(), c.view);
        dial(rig, c.lock, c.answer);
        rig.tap(std::string(c.lock) + "/lock1");
        EXPECT_FALSE(rig.game->flag(c.solved));
        EXPECT_FALSE(rig.locked());

        rig.g().setFlag(c.clue);
        const size_t sounds = rig.playedSounds().size();
        rig.tap(std::string(c.lock) + "/lock1");
        EXPECT_TRUE(rig.game->flag(c.solved));
        EXPECT_TRUE(rig.locked());
        const std::vector<std::string> played = rig.playedSounds();
        EXPECT_EQ(played.size() - sounds, c.sound ? 1u : 0u);
        if (c.sound) { EXPECT_EQ(played.back(), c.sound); }
        if (c.usedItem) { EXPECT_EQ(rig.slotWith(c.usedItem), 0); }

        rig.run(1000);  // the opening plays to its last frame
        rt::ClipPtr lock = rig.at(c.lock);
        EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
        EXPECT_FALSE(rig.locked());
        if (c.reward) {
            ASSERT_TRUE(rig.at(std::string(c.lock) + "/oc"));
            EXPECT_EQ(rig.armedPickup(), rig.at(std::string(c.lock) + "/oc"));
            EXPECT_EQ(rig.game->pickups[0].Object_curfrm, c.reward);
        }
        // solved for good: a later visit shows it open at once, silently
        rig.enter(rig.g().backFrame);
        const size_t before = rig.playedSounds().size();
        rig.enter(c.view);
        lock = rig.at(c.lock);
        EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
        EXPECT_EQ(rig.playedSounds().size(), before);
    }
}

// The cupboard of "zoom38" opens on one click of its hit area, with its sound, and hands out the
// hammer; afterwards it stands open, also in the room view's copy.
TEST(FrameClips, AClickToOpenClipOpensOnceAndStaysOpen) {
    ViewsRig rig;
    rig.enter("zoom38");
    rig.tap("fmain7_cupboard/f");
    EXPECT_TRUE(rig.game->flag("cupb_click1"));
    EXPECT_TRUE(rig.locked());
    EXPECT_EQ(rig.playedSounds().back(), "Level1_cupboard_door");
    rig.run(1000);
    EXPECT_FALSE(rig.locked());
    ASSERT_TRUE(rig.at("fmain7_cupboard/oc"));
    EXPECT_EQ(rig.armedPickup(), rig.at("fmain7_cupboard/oc"));

    rig.enter("main7");
    rt::ClipPtr copy = rig.at("fmain7_cupboard");
    EXPECT_EQ(copy->currentFrame(), copy->totalFrames());
    EXPECT_EQ(rig.armedPickup(), rig.at("fmain7_cupboard/oc"));  // the room offers the hammer too
    rig.tap("fmain7_cupboard/oc");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("hammer_taken1"));

    rig.enter("zoom38");
    EXPECT_FALSE(rig.at("fmain7_cupboard/oc")->visible());
}

}  // namespace
}  // namespace wm::test
