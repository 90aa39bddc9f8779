// Opening an item close-up covers the change with the fade overlay in family C only.
#include <gtest/gtest.h>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

TEST(CloseUpFade, OpeningAnItemCloseUpPlaysTheFadeInFamilyCOnly) {
    struct Case {
        int level;
        bool fades;
    };
    for (const Case c : {Case{3, true}, Case{8, true}, Case{9, true}, Case{1, false}, Case{6, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        KitRig rig;
        rig.open(c.level);
        rig.newGame();
        rig.game->clickFunction(1, "card_taken1");  // the card, whose close-up is "iner1"
        rig.run(3000);                              // landed, and any game-start fade played out
        ASSERT_TRUE(rig.game->bar().slot(1).placed);
        ASSERT_FALSE(rig.at("_fade")->isPlaying());
        const rt::Point card = rig.centre(rig.game->slotClip(1));
        rig.loop.pointerDown(card);
        rig.loop.pointerUp(card);
        ASSERT_EQ(rig.label(), "iner1");
        EXPECT_EQ(rig.at("_fade")->isPlaying(), c.fades);
    }
}

}  // namespace
}  // namespace wm::test
