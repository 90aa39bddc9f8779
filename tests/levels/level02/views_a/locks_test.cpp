// The seven dial locks of "zoom3" to "zoom22": shut until their clue is seen, open on their answer,
// hand out their item or take one out of the bar, and show their solved look on a later visit.
#include <gtest/gtest.h>

#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/tables/level_tables.h"
#include "tests/levels/level02/views_a/views_rig.h"

namespace wm::levels::level02::test {
namespace {

struct LockCase {
    const char* view;
    int reward;         // the item that lies in the opened lock's mc
    int takesOut;       // the item that its opening takes out of the bar
    int confirmFrame;   // the confirm button's solved look; 0: it is the lock's own child
};

constexpr LockCase kLocks[] = {
    {"zoom3", 1, 0, 2},   {"zoom5", 2, 0, 2},   {"zoom10", 6, 0, 2}, {"zoom14", 9, 0, 2},
    {"zoom16", 10, 0, 2}, {"zoom18", 11, 0, 2}, {"zoom22", 0, 5, 0},
};

void enterAnswer(ViewsRig& r, const DialLockRow& lock) {
    for (int k = 1; k <= lock.dials; ++k)
        r.turnTo(std::string(lock.clip) + "/n" + std::to_string(k), lock.answer[k]);
}

TEST(DialLockViews, OpenOnTheirAnswerOnlyOnceTheirClueIsSeen) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.view);
        const DialLockRow* lock = dialLockOf(c.view);
        ASSERT_NE(lock, nullptr);
        const std::vector<int> items = c.takesOut ? std::vector<int>{c.takesOut} : std::vector<int>{};

        {  // the right answer before the clue: nothing
            ViewsRig r;
            r.startAt(c.view, {}, items);
            enterAnswer(r, *lock);
            r.tap(lock->confirmButton);
            r.run(2000);
            EXPECT_FALSE(r.g().flag(lock->solvedFlag));
            EXPECT_EQ(r.played("bankslide"), 0);
            EXPECT_EQ(r.frameOf(lock->clip), 1);
        }

        ViewsRig r;
        r.startAt(c.view, {lock->clueFlag}, items);
        r.turnTo(std::string(lock->clip) + "/n1", lock->answer[1] == 1 ? 2 : 1);  // one dial off
        for (int k = 2; k <= lock->dials; ++k)
            r.turnTo(std::string(lock->clip) + "/n" + std::to_string(k), lock->answer[k]);
        r.tap(lock->confirmButton);
        EXPECT_FALSE(r.g().flag(lock->solvedFlag)) << "a wrong answer is ignored";

        enterAnswer(r, *lock);
        r.tap(lock->confirmButton);
        EXPECT_TRUE(r.g().flag(lock->solvedFlag));
        EXPECT_EQ(r.played("bankslide"), 1);
        EXPECT_TRUE(r.locked()) << "the opening plays under the input lock";
        r.run(2000);
        EXPECT_FALSE(r.locked()) << "its last frame gives input back";
        if (c.takesOut) {
            EXPECT_FALSE(r.inBar(c.takesOut));
        }
        if (c.reward) {
            r.take(std::string(lock->clip) + "/mc");
            EXPECT_TRUE(r.inBar(c.reward));
        }
    }
}

TEST(DialLockViews, ASolvedLockShowsItsSolvedLookAndOffersAnItemLeftLying) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.view);
        const DialLockRow* lock = dialLockOf(c.view);
        ViewsRig r;
        r.startAt(c.view, {lock->solvedFlag});
        const rt::ClipPtr clip = r.at(lock->clip);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
        if (c.confirmFrame) {
            EXPECT_EQ(r.frameOf(lock->confirmButton), c.confirmFrame);
        }
        EXPECT_FALSE(r.locked());
        if (!c.reward) continue;
        r.take(std::string(lock->clip) + "/mc");
        EXPECT_TRUE(r.inBar(c.reward)) << "a coin left lying is offered again";

        ViewsRig later;  // taken: no longer there
        const char* taken = strInventoryObject()[c.reward].takenFlag;
        later.startAt(c.view, {lock->solvedFlag, taken});
        EXPECT_FALSE(later.at(std::string(lock->clip) + "/mc")->visible());
    }
}

}  // namespace
}  // namespace wm::levels::level02::test
