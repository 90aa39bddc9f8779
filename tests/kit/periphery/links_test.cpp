/*
 * Checks the addresses that the link buttons hand to the browser, and how the scroll list turns
 * its thumb's place into an offset. Links builds an address from a host in the settings and, for
 * the share buttons, from the shell's game url and name. ScrollList works out a target from the
 * container's height and the thumb's fraction, then eases the container towards it, so the target
 * is known before the movement ends.
 */
#include <gtest/gtest.h>

#include "kit/feed/links.h"
#include "kit/scroll_list/scroll_list.h"
#include "runtime/tween/tween.h"
#include "tests/kit/periphery/periphery_rig.h"

namespace wm::test {
namespace {

TEST(Links, ShareButtonsSendTheirVariablesFormEncoded) {
    PeripheryRig rig;
    // The first host ends in a slash and the other two do not; the opened addresses have one slash
    // there either way.
    for (const char* o : {"kit.games_site=https://maker.test/games", "kit.share_host1=https://one.test/",
                          "kit.share_host2=https://two.test", "kit.share_host3=http://three.test"})
        rig.settings.applyOverride(o);
    rig.shell->gameUrl = "https://store.test/app?id=7&ref=a b";
    rig.shell->gameName = "Wickmoor & Co";
    rig.host.clip = rt::Clip::fromSymbol(rig.package, "Level");
    rig.stage.root()->addChild(rig.host.clip);
    rig.host.clip->gotoAndStop("start");
    kit::Links links(rig.host);
    links.armShare(rig.host.clip);
    links.armSite(rig.at("mcMoreGames"));
    for (const char* b : {"google_btn", "facebook_btn", "twitter_btn", "mcMoreGames"}) rig.down(b);

    const std::string url = "https%3A%2F%2Fstore.test%2Fapp%3Fid%3D7%26ref%3Da+b";
    EXPECT_EQ(rig.browser.opened(), (std::vector<std::string>{
                                        "https://one.test/share?url=" + url,
                                        "https://two.test/sharer.php?u=" + url + "&t=Wickmoor+%26+Co",
                                        "http://three.test/home?status=" + url,
                                        "https://maker.test/games",
                                    }));
}

TEST(Links, AnUnsetAddressOpensNothing) {
    PeripheryRig rig;
    kit::Links links(rig.host);
    links.moregameclickfun();
    links.google_btnclickfun();
    links.facebook_btnclickfun();
    links.twitter_btnclickfun();
    EXPECT_TRUE(rig.browser.opened().empty());
    EXPECT_TRUE(rig.browser.refused().empty());
    // Four calls leave four warnings, and with refused() empty as well the browser was not handed
    // an address at all.
    EXPECT_EQ(rig.host.warnings.size(), 4u);
}

TEST(ScrollList, MovesTheContainerUpByItsHeightLessTheWindowWithAnExponentialEaseOut) {
    struct Case {
        double height, fraction, y;
    };
    // The window is 800 high: 1300 less 800 leaves 500 to travel, and half of that is -250. Halves
    // go to the lower number, so for 1301 the result -250.5 becomes -251, and for 1299 the result
    // -249.5 becomes -250.
    for (Case c : {Case{1300, 0, 0}, Case{1300, 0.5, -250}, Case{1300, 1, -500}, Case{1301, 0.5, -251},
                   Case{1299, 0.5, -250},
                   // a container no taller than the window never goes below its rest place
                   Case{800, 1, 0}, Case{600, 0.5, 0}, Case{600, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.fraction);
        EXPECT_EQ(kit::ScrollList::offsetFor(c.height, c.fraction), c.y);
    }

    PeripheryRig rig;
    rig.showPlayScreen();
    kit::ScrollList list(rig.host);
    list.ScrollbarContentExampleView();
    ASSERT_TRUE(list.mcScrollbar());
    rt::ClipPtr container = rig.at("mcContent/mcContainer");
    ASSERT_DOUBLE_EQ(container->height(), 1300);
    // the thumb halfway down its track
    rig.loop.pointerDown({725, 70});
    rig.loop.pointerMove({725, 160});
    rig.loop.pointerUp({725, 160});
    EXPECT_EQ(rig.host.nums, -250);
    // The target is set at once and the container follows. 100 ms is 0.2 of the tween, which makes
    // it 500 ms long, so after 600 ms in all it has finished.
    rig.run(100);
    EXPECT_NEAR(container->y(), -250 * rt::easeValue(rt::Ease::ExpoOut, 0.2), 1);
    rig.run(500);
    EXPECT_DOUBLE_EQ(container->y(), -250);
}

}  // namespace
}  // namespace wm::test
