// Clips opened by a drop or a click: what their last frame hands out, and that it happens once.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_1/views_rig.h"

namespace wm::levels::level01::test {
namespace {

struct Opening {
    const char* view;
    const char* clip;
    int dropped;           // the item dropped on its hit area f; 0: a click on f opens it
    const char* doneFlag;
    const char* sound;     // played by the click, or null
    const char* clue;      // recorded at its last frame, or null
    int reward;            // offered by its child oc at its last frame, or 0
};

constexpr Opening kOpenings[] = {
    {"zoom20", "fmain2_post", 0, "postclick_squre", nullptr, "Clue6_Saw", 0},
    {"zoom21", "fmain2_dog", 2, "i2_Hit", nullptr, nullptr, 19},
    {"zoom25", "fmain2_weight", 0, "moveclick_cone", "Level1_slide", nullptr, 20},
};

TEST(OpenedClips, OpenOnceAndHandOutWhatTheyHoldAtTheirLastFrame) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.view);
        ViewsRig rig;
        rig.startAt(o.view, {}, o.dropped ? std::vector<int>{o.dropped} : std::vector<int>{});
        const std::string f = std::string(o.clip) + "/f";
        if (o.dropped)
            rig.drop(1, f);
        else
            rig.tap(f);
        EXPECT_TRUE(rig.g().flag(o.doneFlag));
        EXPECT_TRUE(rig.g().inputLocked());
        if (o.sound) { EXPECT_EQ(rig.played(o.sound), 1); }
        if (o.clue) { EXPECT_FALSE(rig.g().flag(o.clue)); }  // not before the clip has played
        rig.run(1000);
        rt::ClipPtr clip = rig.at(o.clip);
        ASSERT_EQ(clip->currentFrame(), clip->totalFrames());
        EXPECT_FALSE(rig.g().inputLocked());
        if (o.clue) { EXPECT_TRUE(rig.g().flag(o.clue)); }
        if (o.reward) {
            rig.tap(std::string(o.clip) + "/oc");
            rig.run(2000);
            EXPECT_TRUE(rig.inBar(o.reward));
        }

        // entered again: shown open at once, nothing to click, the item gone
        rig.go("main2");
        rig.go(o.view);
        EXPECT_EQ(rig.at(o.clip)->currentFrame(), rig.at(o.clip)->totalFrames());
        if (o.reward) { EXPECT_FALSE(rig.at(std::string(o.clip) + "/oc")->visible()); }
        if (o.sound) { EXPECT_EQ(rig.played(o.sound), 1); }
    }
}

struct Passage {
    const char* view;
    const char* room;
    int item;
    const char* hit;
    const char* target;
};

constexpr Passage kPassages[] = {
    {"zoom16", "main2", 18, "i18_Hit", "fmain2_key/f"},
    {"zoom31", "main4", 22, "i22_Hit", "fmain6_key1/f"},
};

TEST(Passages, OnceItsItemIsUsedTheViewLeadsBackIntoItsRoom) {
    for (const Passage& p : kPassages) {
        SCOPED_TRACE(p.view);
        ViewsRig rig;
        rig.startAt(p.view, {}, {p.item});
        rig.drop(1, p.target);
        EXPECT_TRUE(rig.g().flag(p.hit));
        EXPECT_EQ(rig.label(), p.view);  // while the key turns
        rig.run(1000);
        EXPECT_EQ(rig.label(), p.room);
        EXPECT_EQ(rig.g().currentlabel, p.room);
        EXPECT_FALSE(rig.g().inputLocked());

        rig.go(p.view);
        EXPECT_EQ(rig.label(), p.room);
        EXPECT_EQ(rig.g().sharedobj().get("labelname").stringOr(""), p.room);
    }
}

}  // namespace
}  // namespace wm::levels::level01::test
