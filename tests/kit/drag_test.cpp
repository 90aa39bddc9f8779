// Pressing, dragging and letting go of bar items over the clip.
#include <gtest/gtest.h>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

namespace amf = rt::amf;

// A game in "zoom14" with items 16 (crow bar), 6 and 5 in slots 1 to 3.
struct DragRig : KitRig {
    DragRig() {
        amf::Value v = amf::Value::object();
        v.set("saved", "saved");
        v.set("labelname", "zoom14");
        int k = 1;
        for (int item : {16, 6, 5}) v.set("inven" + std::to_string(k++), amf::Value::array({true, true, item, "i" + std::to_string(item)}));
        writeSave(v);
        open();
        continueGame();
    }
    rt::Point slotCentre(int k) { return centre(game->slotClip(k)); }
    void press(int k) { loop.pointerDown(slotCentre(k)); }
    rt::ClipPtr dragClip() { return game->movieMc1; }
};

TEST(Drag, APictureOverTheHitAreaFiresTheRuleWhereverThePointerIs) {
    DragRig rig;
    ASSERT_EQ(rig.label(), "zoom14");
    rig.press(1);
    ASSERT_TRUE(rig.dragClip());
    EXPECT_FALSE(rig.game->slotClip(1)->visible());
    EXPECT_EQ(rig.at("txtObject")->text(), "crow bar");
    // hit area f of the drain is at 330..370 x 190..230 on the stage; the picture (30 x 30 from
    // the pointer) reaches into it while the pointer itself stays outside
    const rt::Point p{305, 165};
    rig.moveTo(p);
    EXPECT_FALSE(rig.at("fmain2_drain/f")->hitTestPoint(p));
    rig.up(p);
    EXPECT_TRUE(rig.game->flag("i16_Hit"));
    EXPECT_EQ(rig.at("fmain2_drain")->currentLabel(), "a1");
    EXPECT_TRUE(rig.game->inputLocked());
    EXPECT_FALSE(rig.dragClip());
    EXPECT_EQ(rig.at("txtObject")->text(), "");
    // packed at once, and so in the save object
    EXPECT_EQ(rig.game->bar().slot(1).frame, 6);
    EXPECT_EQ(rig.game->bar().slot(2).frame, 5);
    EXPECT_FALSE(rig.game->bar().slot(3).placed);
    EXPECT_EQ(rig.game->sharedobj().get("inven1").at(2).numberOr(0), 6);
    EXPECT_EQ(rig.game->sharedobj().get("inven3").size(), 0u);
    EXPECT_TRUE(rig.game->sharedobj().get("i16_Hit").boolOr(false));
}

TEST(Drag, ADropThatNoRuleTakesPutsTheItemBack) {
    DragRig rig;
    rig.press(2);  // item 6 before the crow bar opened the drain
    rig.moveTo({340, 200});
    rig.up({340, 200});
    EXPECT_FALSE(rig.game->flag("i6_Hit"));
    EXPECT_TRUE(rig.game->slotClip(2)->visible());
    EXPECT_FALSE(rig.dragClip());
    EXPECT_EQ(rig.stage.root()->numChildren(), 1);  // only the shell: the drag clip is gone
}

TEST(Drag, APointerLeavingTheStageCancelsTheDrag) {
    DragRig rig;
    rig.press(1);
    rig.moveTo({340, 200});
    rig.loop.pointerLeave();
    EXPECT_FALSE(rig.dragClip());
    EXPECT_TRUE(rig.game->slotClip(1)->visible());
    EXPECT_EQ(rig.stage.root()->numChildren(), 1);
    rig.up({340, 200});  // a later release does nothing
    EXPECT_FALSE(rig.game->flag("i16_Hit"));
    rig.press(1);  // and the next press drags again
    EXPECT_TRUE(rig.dragClip());
}

TEST(Drag, ASecondPressWhileHoldingDoesNothing) {
    DragRig rig;
    rig.press(1);
    rt::ClipPtr first = rig.dragClip();
    rig.press(2);
    EXPECT_EQ(rig.dragClip(), first);
    EXPECT_TRUE(rig.game->slotClip(2)->visible());
}

TEST(Drag, ACloseUpItemOpensItsCloseUpAndTheCloseButtonBringsItBack) {
    KitRig rig;
    amf::Value v = amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", "main2");
    v.set("inven1", amf::Value::array({true, true, 1, "i1"}));    // the card: "iner1"
    v.set("inven2", amf::Value::array({true, true, 17, "i17"}));  // the box: "iner3"
    v.set("inven3", amf::Value::array({true, true, 5, "i5"}));
    rig.writeSave(v);
    rig.open();
    rig.continueGame();
    const rt::Point card = rig.centre(rig.game->slotClip(1));
    rig.loop.pointerDown(card);
    rig.loop.pointerUp(card);
    EXPECT_EQ(rig.label(), "iner1");
    EXPECT_FALSE(rig.game->slotClip(1)->visible());
    EXPECT_EQ(rig.game->lastobj, "i1");
    EXPECT_EQ(rig.game->currentlabel, "main2");
    // pressing another close-up item inside a close-up only shows its name
    const rt::Point box = rig.centre(rig.game->slotClip(2));
    rig.loop.pointerDown(box);
    EXPECT_EQ(rig.at("txtObject")->text(), "Box");
    rig.loop.pointerUp(box);
    EXPECT_EQ(rig.label(), "iner1");
    rig.tap("closeBtn");
    EXPECT_EQ(rig.label(), "main2");
    EXPECT_TRUE(rig.game->slotClip(1)->visible());

    // the box whose necklace was taken leaves the bar as its close-up closes
    rig.loop.pointerDown(box);
    rig.loop.pointerUp(box);
    ASSERT_EQ(rig.label(), "iner3");
    rig.game->setFlag("pendent_taken1");
    rig.tap("closeBtn");
    EXPECT_EQ(rig.label(), "main2");
    EXPECT_EQ(rig.game->bar().slot(2).frame, 5);
    EXPECT_FALSE(rig.game->bar().slot(3).placed);
}

}  // namespace
}  // namespace wm::test
