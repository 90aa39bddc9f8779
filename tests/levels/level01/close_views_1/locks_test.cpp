// The dial locks of "zoom11" to "zoom32": shut until the right dials meet their clue, then opened
// once, with their reward, and restored from their solved flag.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/levels/level01/close_views_1/views_rig.h"

namespace wm::levels::level01::test {
namespace {

// One lock with its reward. The confirm and reward names are children of clip, joined to it by
// path(). Unlike a DialLockRow answer, this one has no unused entry 0: answer[0] belongs to dial
// N1.
struct LockCase {
    const char* view;
    const char* clip;
    std::array<int, 4> answer;
    // Needs at least one entry, because the test calls back() on it.
    std::vector<const char*> clues;
    const char* confirm;
    const char* sound;  // opening sound, or null
    const char* solved;
    const char* reward;
    int picture;
    const char* taken;
    std::vector<int> leaves;  // items in the bar that the opening takes out
};

// Built on the first call and then shared by both tests through a const reference, so a test that
// needs to change a list has to copy it.
const std::vector<LockCase>& lockCases() {
    static const std::vector<LockCase> cases = {
        {"zoom11", "fmain2_numlock", {1, 9, 8, 10}, {"Clue1_Saw"}, "lock1", "Level1_slide", "num1_Corrected", "oc", 16,
         "rod_taken1", {4, 15}},
        {"zoom15", "fmain2_numlock2", {4, 2, 3, 1}, {"Clue2_Saw"}, "lock1", "Level1_slide", "num2_Corrected", "oc", 18,
         "key_taken1", {42}},
        {"zoom26", "fmain5_lock1", {1, 3, 4, 2}, {"mClue1_Saw", "mClue2_Saw", "mClue3_Saw", "mClue4_Saw"}, "Lock1",
         "Level1_slide", "num10_Corrected", "oc", 21, "walkytalky_taken1", {}},
        {"zoom27", "fmain5_lock2", {10, 3, 5, 9}, {"Clue3_Saw"}, "lock1", nullptr, "num3_Corrected", "oc1", 22,
         "multikey_taken1", {21}},
        {"zoom29", "fmain5_lock3", {4, 3, 2, 1}, {"Clue4_Saw"}, "lock1", "Level1_Drawer_Opening", "num4_Corrected",
         "oc", 24, "cupkey_taken2", {}},
        {"zoom30", "fmain5_lock4", {2, 1, 4, 3}, {"Clue5_Saw"}, "lock1", "Level1_Drawer_Opening", "num5_Corrected",
         "oc", 25, "squre_taken5", {}},
        {"zoom32", "fmain6_lock1", {1, 4, 2, 3}, {"Clue6_Saw"}, "lock1", "Level1_Drawer_Opening", "num6_Corrected",
         "oc", 26, "saw_taken1", {}},
    };
    return cases;
}

std::string path(const LockCase& c, const std::string& child) { return std::string(c.clip) + "/" + child; }

TEST(CloseViewLocks, RightDialsOpenNothingUntilEveryClueIsSeenThenOpenOnceWithTheReward) {
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.view);
        ViewsRig rig;
        // Item 1 is in no row's leaves, so finding it afterwards tells taking out the listed items
        // apart from emptying the whole bar.
        std::vector<int> items = c.leaves;
        items.push_back(1);  // an item that stays
        rig.startAt(c.view, {}, items);
        // For "zoom11" this turns N1 to 1, N2 to 9, N3 to 8 and N4 to 10. The dials are not
        // touched again, so the last clue is the only difference between the two confirm taps.
        for (int k = 0; k < 4; ++k) rig.turnTo(path(c, "N" + std::to_string(k + 1)), c.answer[k]);

        // every clue but the last seen: the confirm button does nothing
        for (size_t i = 0; i + 1 < c.clues.size(); ++i) rig.g().setFlag(c.clues[i]);
        // With a single clue nothing has been flagged yet; "zoom26" has three of its four here.
        rig.tap(path(c, c.confirm));
        EXPECT_FALSE(rig.g().flag(c.solved));
        EXPECT_EQ(rig.at(c.clip)->currentFrame(), 1);

        rig.g().setFlag(c.clues.back());
        rig.tap(path(c, c.confirm));
        EXPECT_TRUE(rig.g().flag(c.solved));
        // The solved state must be in the shared object as well as in the flags; a missing entry
        // reads as false and fails.
        EXPECT_TRUE(rig.g().sharedobj().get(c.solved).boolOr(false));
        // Checked before any time runs, while the opening still holds the input.
        EXPECT_TRUE(rig.g().inputLocked());
        if (c.sound) { EXPECT_EQ(rig.played(c.sound), 1); }
        for (int item : c.leaves) EXPECT_FALSE(rig.inBar(item)) << item;
        EXPECT_TRUE(rig.inBar(1));

        rig.run(1000);
        // The reward is tapped only once the lid is on its last frame and input is free again, so
        // a stuck opening ends the test here.
        ASSERT_EQ(rig.at(c.clip)->currentFrame(), rig.at(c.clip)->totalFrames());
        EXPECT_FALSE(rig.g().inputLocked());
        rig.tap(path(c, c.reward));
        rig.run(2000);
        EXPECT_TRUE(rig.inBar(c.picture));
        EXPECT_TRUE(rig.g().flag(c.taken));
    }
}

TEST(CloseViewLocks, ASolvedLockShowsItselfOpenAndItsRewardOnlyUntilTaken) {
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.view);
        ViewsRig rig;
        // Only the solved flag is given, with no clues, dial turns or running time, so the open
        // frame has to come from entering the view.
        rig.startAt(c.view, {c.solved});
        rt::ClipPtr lock = rig.at(c.clip);
        EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
        ASSERT_TRUE(rig.at(path(c, c.reward)));
        EXPECT_TRUE(rig.at(path(c, c.reward))->visible());
        EXPECT_TRUE(rig.at(path(c, c.reward))->buttonMode());

        // Sets the taken flag without a tap, so the reward can only be hidden by the next entry
        // reading that flag.
        rig.g().setFlag(c.taken);
        rig.go("main1");
        rig.go(c.view);
        EXPECT_FALSE(rig.at(path(c, c.reward))->visible());
    }
}

}  // namespace
}  // namespace wm::levels::level01::test
