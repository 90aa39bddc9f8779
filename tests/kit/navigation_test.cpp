// The click dispatcher on the clip: moves, sounds, gates, the input lock, close-ups.
#include <gtest/gtest.h>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

TEST(Navigation, HotspotsMoveWithTheNavigationSound) {
    KitRig rig;
    rig.open();
    rig.newGame();
    // Whatever the opening screens played is dropped here, so the list below holds the tap's own
    // sound alone.
    rig.audio->clear();
    rig.tap("dzoom20");
    EXPECT_EQ(rig.label(), "zoom20");
    EXPECT_EQ(rig.playedSounds(), (std::vector<std::string>{"Level1_Arrow_click"}));
}

TEST(Navigation, NamesThatLeadNowhereDoNothingNotEvenTheSound) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.audio->clear();
    for (const char* name : {"fzoom64_gate",  // a stateful clip never navigates
                             "zoom99",        // a label the package lacks
                             "bmain7"}) {     // gated until the book's card was found
        rig.tap(name);
        EXPECT_EQ(rig.label(), "main1") << name;
    }
    // The recorder is not cleared between the names, so a sound from any one of the three taps
    // would fail this.
    EXPECT_TRUE(rig.playedSounds().empty());
    EXPECT_TRUE(rig.warnings.empty());
}

TEST(Navigation, BookWayTakesTheBookOutOnTheFirstPassageOnly) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->setFlag("bookcardclick_card");
    auto& bar = rig.game->bar();
    // Item 27 sits ahead of item 5. Once 27 is taken out, 5 moves from slot 2 into slot 1 and slot
    // 2 is left empty.
    bar.slot(1) = {true, true, 27, "i27"};
    bar.slot(2) = {true, true, 5, "i5"};
    rig.tap("bmain7");
    EXPECT_EQ(rig.label(), "main7");
    EXPECT_TRUE(rig.game->flag("flat_clk"));
    EXPECT_EQ(bar.slot(1).frame, 5);
    EXPECT_FALSE(bar.slot(2).placed);

    rig.clip->gotoAndStop("main1");
    bar.slot(2) = {true, true, 27, "i27"};  // had it come back, a second passage leaves it
    rig.tap("bmain7");
    EXPECT_EQ(rig.label(), "main7");
    EXPECT_TRUE(bar.slot(2).placed);
}

TEST(Navigation, BackArrowLeadsToTheCloseViewsRoom) {
    KitRig rig;
    rig.open();
    // The handler has to be in place before zoom14 is entered: it sets backFrame on entry, and the
    // tap on downbtn goes where backFrame then points.
    rig.spy->onScene = [](kit::GameMc& g, const std::string& label) {
        if (label == "zoom14") g.backFrame = "main2";
    };
    rig.newGame();
    rig.tap("zoom14");
    ASSERT_EQ(rig.label(), "zoom14");
    rig.tap("downbtn");
    EXPECT_EQ(rig.label(), "main2");
}

TEST(Navigation, WhileTheInputLockIsOnNoTapActs) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->enablefalse();
    rig.tap("main2");
    rig.tap("zoom14");
    EXPECT_EQ(rig.label(), "main1");
    rig.game->enabletrue();
    rig.tap("main2");
    EXPECT_EQ(rig.label(), "main2");
}

TEST(Navigation, FamilyCPlaysTheFadeAfterAMoveButNotAfterTheZoomRule) {
    KitRig rig;
    // Level 3 opens a TestLevel, so family C's rules run on level 1's package.
    rig.open(3);
    rig.newGame();
    rig.run(1000);  // the game start's fade has played out
    rig.tap("main2");
    EXPECT_TRUE(rig.at("_fade")->isPlaying());
    // The fade of the move to main2 has to end first, or the last check would find it still
    // playing. The clip is then put back on main1 directly, with no tap.
    rig.run(1000);
    rig.clip->gotoAndStop("main1");
    rig.tap("zoom14");
    EXPECT_EQ(rig.label(), "zoom14");
    EXPECT_FALSE(rig.at("_fade")->isPlaying());
}

}  // namespace
}  // namespace wm::test
