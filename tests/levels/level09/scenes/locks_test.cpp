// Level 9's two four-dial locks as they play: the right dials open a lock only once its clue is
// seen and its button pressed, an opened lock hands out what it held, and on later visits, in its
// view or in the room's copy, it shows itself open with its button pressed in.
#include <gtest/gtest.h>

#include <string>

#include "mine_rig.h"

namespace wm::test {
namespace {

struct LockCase {
    const char* view;
    const char* clip;
    const char* button;
    const char* clue;
    const char* solved;
    int dials[4];
    int reward;
};

constexpr LockCase kLocks[] = {
    {"zoom3", "m2zoom3", "lock1", "clue_saw1", "puz1_Corrected", {7, 4, 5, 6}, 1},
    {"zoom12", "m2zoom12", "lock2", "i54_hit", "puz2_Corrected", {5, 7, 9, 2}, 9},
};

void turnDials(MineRig& r, const LockCase& l) {
    for (int k = 0; k < 4; ++k) r.turnTo(std::string(l.clip) + "/n" + std::to_string(k + 1), l.dials[k]);
}

TEST(Level09Locks, TheRightDialsOpenALockOnlyOnceItsClueIsSeenAndItsButtonPressed) {
    for (const LockCase& l : kLocks) {
        SCOPED_TRACE(l.view);
        {
            MineRig r;
            r.continueAt(l.view);
            turnDials(r, l);
            r.tap(l.button);
            EXPECT_FALSE(r.game->flag(l.solved)) << "no clue seen yet";
        }
        MineRig r;
        r.continueAt(l.view, {l.clue});
        turnDials(r, l);
        EXPECT_FALSE(r.game->flag(l.solved)) << "the dials wait for the button";
        r.tap(l.button);
        EXPECT_TRUE(r.game->flag(l.solved));
        EXPECT_EQ(r.frameOf(l.button), 2);
        r.run(2000);
        EXPECT_FALSE(r.locked());
        const std::string item = std::string(l.clip) + "/obj1";
        ASSERT_TRUE(r.at(item)->visible());
        r.tap(item);
        r.run(2000);
        EXPECT_TRUE(r.inBar(l.reward));
    }
}

TEST(Level09Locks, AnOpenedLockShowsItselfOpenInItsViewAndInTheRoom) {
    for (const LockCase& l : kLocks) {
        SCOPED_TRACE(l.view);
        MineRig r;
        r.continueAt(l.view, {l.clue, l.solved});
        EXPECT_EQ(r.at(l.clip)->currentFrame(), r.at(l.clip)->totalFrames());
        EXPECT_EQ(r.frameOf(l.button), 2);
        r.enter("main2");
        EXPECT_EQ(r.at(l.clip)->currentFrame(), r.at(l.clip)->totalFrames());
        EXPECT_EQ(r.frameOf(l.button), 2);
    }
}

}  // namespace
}  // namespace wm::test
