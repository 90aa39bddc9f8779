// The locks of "zoom1" to "zoom28": shut until their clue or condition is in, open on their answer
// only, hand out what lies behind them and show their solved look on a later visit.
#include <gtest/gtest.h>

#include "levels/level03/common/need_parts.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/views/a/views_a_needs.h"
#include "tests/levels/level03/rig/shop_rig.h"

namespace wm::levels::level03::test {
namespace {

// Starts a ShopRig at a lock's view with chosen flags and items, enters the answer looked up in
// the lock tables and checks what the confirm button does. Apart from "zoom9", whose dials are
// dead until the key is used, each lock first gets its right answer with a clue or condition held
// back, then again on a fresh rig with everything in place. Checks made straight after a tap see
// the immediate effects; those after run see the delayed ones.
const Group kViews{viewSceneNeeds1(), viewSounds1()};

struct LockCase {
    const char* view;
    const char* clip;
    int reward;
    int clueItem;  // leaves the bar as the reward is offered; 0: none
};

constexpr LockCase kDialLocks[] = {
    {"zoom2", "m1zoom2", 1, 0}, {"zoom6", "m2zoom6", 3, 0}, {"zoom25", "m4zoom25", 16, 45},
    {"zoom26", "m4zoom26", 17, 46}, {"zoom28", "m4zoom28", 18, 17},
};

TEST(Views1Locks, DialLocksOpenOnTheirAnswerOnceTheirClueIsSeen) {
    for (const LockCase& c : kDialLocks) {
        SCOPED_TRACE(c.view);
        const DialLockRow* lock = dialLockOf(c.clip);
        ASSERT_NE(lock, nullptr);
        // A clueItem of 0 starts with an empty bar: "zoom25" begins holding item 45, "zoom2" holds
        // nothing.
        const std::vector<int> items = c.clueItem ? std::vector<int>{c.clueItem} : std::vector<int>{};
        {
            // The answer is right and the item is held, so only the absent clue flag can keep the
            // solved flag down, even after a full second.
            ShopRig r(kViews);
            r.startAt(c.view, {}, items);
            r.enter(c.clip, lock->answer);
            r.tap(lock->confirmButton);
            r.run(1000);
            EXPECT_FALSE(r.flag(lock->solvedFlag)) << "no clue yet";
        }
        ShopRig r(kViews);
        r.startAt(c.view, {lock->clueFlag}, items);
        r.enter(c.clip, lock->answer);
        r.tap(lock->confirmButton);
        EXPECT_TRUE(r.flag(lock->solvedFlag));
        EXPECT_EQ(r.played(lock->sound), 1);
        // Input is held while the opening plays and is free again within 1000 ms; the reward is
        // taken only after that.
        EXPECT_TRUE(r.locked());
        r.run(1000);
        EXPECT_FALSE(r.locked());
        if (c.clueItem) {
            EXPECT_FALSE(r.inBar(c.clueItem));
        }
        r.take(std::string(c.clip) + "/obj1");
        EXPECT_TRUE(r.inBar(c.reward));
        r.go("main1");
        // The second visit gets no run, so the solved look has to stand on arrival: the button at
        // frame 2, the clip at its last frame.
        r.go(c.view);
        EXPECT_EQ(r.frameOf(lock->confirmButton), 2);
        EXPECT_EQ(r.frameOf(c.clip), r.at(c.clip)->totalFrames());
    }
}

TEST(Views1Locks, TheTwelveDialsOfZoom9StayInertUntilTheKeyWasUsed) {
    const DialLockRow* lock = dialLockOf("m2zoom9");
    {
        ShopRig r(kViews);
        r.startAt("zoom9");
        r.tap("m2zoom9/n1");
        EXPECT_EQ(r.frameOf("m2zoom9/n1"), 1);
        EXPECT_EQ(r.played(kDialClick), 0);
    }
    ShopRig r(kViews);
    r.startAt("zoom9", {"i12_hit"});
    r.enter("m2zoom9", lock->answer);
    r.tap("lock3");
    r.run(1000);
    // The two rewards are taken in reverse order, so obj2 must not wait for obj1 to go first.
    r.take("m2zoom9/obj2");
    r.take("m2zoom9/obj1");
    EXPECT_TRUE(r.inBar(5));
    EXPECT_TRUE(r.inBar(6));
}

TEST(Views1Locks, TheCodeOfZoom10OpensInPlaceOnceTheTapeWasPlayed) {
    const CodeLockRow* lock = codeLockOf("m2zoom10");
    {
        ShopRig r(kViews);
        r.startAt("zoom10", {}, {13});
        r.enter("m2zoom10", lock->answer);
        r.tap("lock16");
        EXPECT_FALSE(r.flag("puz18_Corrected"));
    }
    ShopRig r(kViews);
    r.startAt("zoom10", {"i5_hit"}, {13});
    r.enter("m2zoom10", lock->answer);
    r.tap("lock16");
    EXPECT_TRUE(r.flag("puz18_Corrected"));
    EXPECT_FALSE(r.inBar(13));
    EXPECT_FALSE(r.locked()) << "no input lock";
    // The solved flag is up at once but the picture lags: "l" still stands at frame 1 here and
    // reaches 2 within 250 ms.
    EXPECT_EQ(r.frameOf("m2zoom10/l"), 1);
    r.run(250);
    EXPECT_EQ(r.frameOf("lock16"), 2);
    EXPECT_EQ(r.frameOf("m2zoom10/l"), 2);
    r.go("main2");
    r.go("zoom10");
    EXPECT_EQ(r.frameOf("m2zoom10/n1"), 2);
    EXPECT_EQ(r.frameOf("m2zoom10/n2"), 4);
    r.tap("m2zoom10/n1");
    EXPECT_EQ(r.frameOf("m2zoom10/n1"), 2) << "a solved lock's dials do not turn";
}

TEST(Views1Locks, TheCodeOfZoom24WantsAllFourClues) {
    const CodeLockRow* lock = codeLockOf("m4zoom24");
    {
        ShopRig r(kViews);
        // Three of the four flags are set and only clue_saw6 is absent, which must be enough to
        // refuse the right answer.
        r.startAt("zoom24", {"clue_saw3", "clue_saw4", "clue_saw5"});
        r.enter("m4zoom24", lock->answer);
        r.tap("lock4");
        r.run(500);
        EXPECT_FALSE(r.flag("puz5_Corrected"));
    }
    ShopRig r(kViews);
    r.startAt("zoom24", {"clue_saw3", "clue_saw4", "clue_saw5", "clue_saw6"});
    r.enter("m4zoom24", lock->answer);
    r.tap("lock4");
    EXPECT_TRUE(r.flag("puz5_Corrected"));
    EXPECT_TRUE(r.locked());
    EXPECT_EQ(r.played(kSlide), 0) << "the slide sounds 200 ms later";
    r.run(1000);
    EXPECT_EQ(r.played(kSlide), 1);
    EXPECT_EQ(r.frameOf("lock4"), 2);
    r.take("m4zoom24/obj1");
    EXPECT_TRUE(r.inBar(15));
}

}  // namespace
}  // namespace wm::levels::level03::test
