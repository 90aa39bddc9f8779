// The item close-ups: the letters' clue, the stethoscope box, the gas cylinder and the Jerry Can,
// each container leaving the bar once what it held is taken.
#include <gtest/gtest.h>

#include "levels/level11/close_ups/close_ups.h"
#include "yard_rig.h"

namespace wm::test {
namespace {

// Looks up the bar slot that shows the picture, 0 meaning none does, then presses and releases at
// the slot's centre. Without movement in between this opens the close-up instead of dragging the
// item. The fatal check ends this helper only, not the test that called it.
void open(YardRig& r, int picture) {
    const int k = r.shownSlotWith(picture);
    ASSERT_NE(k, 0) << picture;
    r.down("mcContent/mcContainer/i" + std::to_string(k));
    r.up(r.centre("mcContent/mcContainer/i" + std::to_string(k)));
}

// The postcard packs the taken letters from i1 on: with letters 1 and 3 taken, two slots show and
// i3 stays hidden. The clue flag needs all four, and then opening any one letter, here the second,
// sets it.
TEST(Level11CloseUps, TheLettersShowAsTakenAndAllFourAreTheClue) {
    YardRig r;
    r.continueAt("zoom14", {1, 3}, {"card_taken1", "card_taken3"});
    open(r, 1);
    ASSERT_EQ(r.label(), "iner1");
    EXPECT_TRUE(r.at("postcard/i1")->visible());
    EXPECT_TRUE(r.at("postcard/i2")->visible()) << "the third letter shows as i2";
    EXPECT_FALSE(r.at("postcard/i3")->visible());
    EXPECT_FALSE(r.game->flag("puzzlesolved24"));
    r.tap("closeBtn");
    EXPECT_EQ(r.label(), "zoom14");
    EXPECT_EQ(r.game->sharedobj().get("labelname").stringOr(""), "zoom14") << "a close-up is no resume point";

    YardRig all;
    all.continueAt("zoom14", {1, 2, 3, 4}, {"card_taken1", "card_taken2", "card_taken3", "card_taken4"});
    open(all, 2);
    EXPECT_TRUE(all.game->flag("puzzlesolved24"));
}

TEST(Level11CloseUps, TheStethoscopeBoxTakesSymbolsThenTheStethoscopeThenItsDialsGiveTheKey) {
    YardRig r;
    r.continueAt("main1", {62, 20, 50, 26}, {"puzzlesolved48"});
    open(r, 62);
    ASSERT_EQ(r.label(), "iner5");
    r.drag(20, "box10");
    EXPECT_TRUE(r.game->flag("sym_hit1"));
    r.run(500);
    r.drag(50, "box10");
    EXPECT_TRUE(r.game->flag("i50_hit"));
    r.run(1000);
    ASSERT_EQ(r.frameOf("box10"), 12);
    EXPECT_FALSE(r.locked());
    r.drag(26, "box10");
    EXPECT_FALSE(r.game->flag("sym_hit2")) << "no symbol after the stethoscope";

    r.tap("closeBtn");
    open(r, 62);  // entered again: straight to the dials, armed afresh
    ASSERT_EQ(r.frameOf("box10"), 12);
    using levels::level11::StethoscopeDials;
    // Each dial stands at position 1 when armed, so a target t takes t - 1 taps. Targets 2, 4, 6
    // and 8 need 1, 3, 5 and 7 taps.
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i < StethoscopeDials::kTargets[k - 1]; ++i) r.tap("box10/s" + std::to_string(k));
    EXPECT_TRUE(r.game->flag("puzzlesolved37"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("box10"), r.at("box10")->totalFrames());
    r.tap("box10/obj59");
    r.run(3000);
    EXPECT_TRUE(r.inBar(59));
    r.tap("closeBtn");
    // Taking the key empties the box, and the check for leaving the bar is made after the close-up
    // is shut.
    EXPECT_FALSE(r.inBar(62)) << "the empty box leaves";
}

TEST(Level11CloseUps, StethoscopeDialsWrapAndKnowTheirTargets) {
    using levels::level11::StethoscopeDials;
    EXPECT_EQ(StethoscopeDials::next(12), 1);
    EXPECT_EQ(StethoscopeDials::next(1), 2);
    // The last two rows must fail: position 2 is right for dial 1 but not for dial 4, and there is
    // no dial 5.
    for (auto [dial, frame, on] : {std::tuple{1, 2, true}, std::tuple{2, 4, true}, std::tuple{3, 6, true},
                                   std::tuple{4, 8, true}, std::tuple{4, 2, false}, std::tuple{5, 2, false}})
        EXPECT_EQ(StethoscopeDials::onTarget(dial, frame), on) << dial << " " << frame;
}

// Item 40 has to go in before item 38. The refused drag leaves item 38 usable, as the same drag
// succeeds once the cylinder rests at frame 9.
TEST(Level11CloseUps, TheGasCylinderTakesTheTubeThenTheBrocoAndGivesItsRod) {
    YardRig r;
    r.continueAt("main1", {45, 38, 40}, {"puzzlesolved48"});
    open(r, 45);
    ASSERT_EQ(r.label(), "iner11");
    r.drag(38, "cylinder1");
    EXPECT_FALSE(r.game->flag("i38_hit")) << "not before the tube";
    r.drag(40, "cylinder1");
    r.run(1000);
    EXPECT_EQ(r.frameOf("cylinder1"), 9);
    r.drag(38, "cylinder1");
    r.run(1000);
    EXPECT_EQ(r.frameOf("cylinder1"), r.at("cylinder1")->totalFrames());
    r.tap("cylinder1/obj46");
    r.run(3000);
    EXPECT_TRUE(r.inBar(46));
    r.tap("closeBtn");
    EXPECT_FALSE(r.inBar(45));
}

// The can moves one stage per action: a tap to a2, item 43 to a3, then item 52. It then holds two
// things, obj56 and obj61, and closing it after only the first must keep item 42 in the bar so
// that it can be opened again.
TEST(Level11CloseUps, TheJerryCanLeavesOnlyOnceBothItsItemsAreTaken) {
    YardRig r;
    r.continueAt("main1", {42, 43, 52}, {"puzzlesolved48"});
    open(r, 42);
    r.tap("petrolcan3");
    r.run(1000);
    EXPECT_EQ(r.at("petrolcan3")->currentLabel(), "a2");
    r.drag(43, "petrolcan3");
    r.run(1000);
    EXPECT_EQ(r.at("petrolcan3")->currentLabel(), "a3");
    r.drag(52, "petrolcan3");
    r.run(1000);
    r.tap("petrolcan3/obj56");
    r.run(3000);
    r.tap("closeBtn");
    EXPECT_TRUE(r.inBar(42)) << "the piece is still in it";
    open(r, 42);
    // Gives the reopened can time to settle at its stage before the remaining piece is tapped.
    r.run(100);
    r.tap("petrolcan3/obj61");
    r.run(3000);
    r.tap("closeBtn");
    EXPECT_FALSE(r.inBar(42));
    EXPECT_TRUE(r.inBar(56));
    EXPECT_TRUE(r.inBar(61));
}

}  // namespace
}  // namespace wm::test
