// Level 6's drop rules run through the kit's engine on a host with no clips: each case of the
// design fires the rule it should, with its effects, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "kit/drop/drop_engine.h"
#include "kit/family/level_form.h"
#include "levels/level06/tables/level_tables.h"
#include "tests/levels/level01/fake_drop_host.h"

namespace wm::levels::level06 {
namespace {

using test::FakeDropHost;

// Runs one drop of an item through level 6's rule table against a fake host. A test describes the
// moment by setting the host's scene, clip labels or frames and the clips the item overlaps, then
// reads back the flags and the log of effects, kept as text such as "play jack 2". Delayed effects
// are logged as "later" with their milliseconds and happen only on runPending. Where a drop may
// follow one that was taken, dragClip is set to true again first.
bool drop(FakeDropHost& h, int item) { return kit::runDropRules(dropRules(), kit::levelForm(kLevel), item, h); }

TEST(Level06DropRules, TheFireStickNeedsTheSnowBombTakenElseTheCarsNoteShows) {
    FakeDropHost h;
    h.scene = "zoom7";
    h.labels["puzz7"] = "a3";
    h.overlapping = {"puzz7/hit"};
    drop(h, 7);
    EXPECT_FALSE(h.has("flag firestick_hit"));
    EXPECT_TRUE(h.has("stop pop2 2"));
    // Without the bomb flag the stick is not used up: the note's clip goes to frame 2 and the item
    // is not hidden.
    EXPECT_FALSE(h.has("hide"));
    h.flags.insert("bomb");
    // The log is emptied so that the checks below see the second drop alone.
    h.effects.clear();
    drop(h, 7);
    EXPECT_TRUE(h.has("flag firestick_hit"));
    EXPECT_TRUE(h.has("play puzz7 a3"));
    EXPECT_TRUE(h.has("lock"));
}

TEST(Level06DropRules, TheSnowBombOpensTheDoorAndTheJackFollows300MsLater) {
    FakeDropHost h;
    h.scene = "main1";
    h.labels["doorz1"] = "a2";
    h.overlapping = {"doorz1"};
    drop(h, 4);
    EXPECT_TRUE(h.has("play doorz1 a2"));
    EXPECT_TRUE(h.has("later 300"));
    EXPECT_FALSE(h.has("play jack 2"));
    h.runPending();
    EXPECT_TRUE(h.has("play jack 2"));
}

TEST(Level06DropRules, PlusBallsFillHoles1To3AndMinusBalls4To6) {
    FakeDropHost h;
    h.scene = "zoom16";
    h.frames["puzz16"] = 1;
    h.overlapping = {"puzz16"};
    // Minus and plus balls alternate, so filling six holes simply in order of arrival would fail
    // at once: 15 comes first and must land in hole 4, not hole 1.
    const std::pair<int, const char*> drops[] = {{15, "pbtn_hit4"}, {12, "pbtn_hit1"}, {16, "pbtn_hit5"},
                                                 {13, "pbtn_hit2"}, {17, "pbtn_hit6"}, {14, "pbtn_hit3"}};
    for (auto [item, hole] : drops) {
        h.dragClip = true;
        drop(h, item);
        EXPECT_TRUE(h.flag(hole)) << item;
    }
    EXPECT_TRUE(h.flag("puzzlesolved52"));
    EXPECT_TRUE(h.has("later 200"));
    h.runPending();
    EXPECT_TRUE(h.has("play puzz16 2"));
}

TEST(Level06DropRules, AnyBatteryFillsTheLowestHoleOfTheBoxStandingAtA2) {
    FakeDropHost h;
    h.scene = "zoom47";
    h.frames["puzz47"] = 1;
    h.overlapping = {"puzz47"};
    drop(h, 34);
    EXPECT_FALSE(h.flag("battery_hit1")) << "the box is still shut";
    h.labels["puzz47"] = "a2";
    // Holes go by arrival, not by item: 38 fills hole 1, 36 hole 2, the second 38 hole 3, 34 hole
    // 4 and 35 hole 5. The drop on the shut box used up none of them.
    for (int item : {38, 36, 38, 34, 35}) {
        h.dragClip = true;
        drop(h, item);
    }
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(h.flag("battery_hit" + std::to_string(k)));
    h.runPending();
    EXPECT_TRUE(h.has("play puzz47 a2"));
}

TEST(Level06DropRules, TheWiresFitOnlyOnceTheBatteryIsInAndTheSecondPlaysFromFrame3) {
    FakeDropHost h;
    h.scene = "zoom19";
    h.frames["puzz19"] = 1;
    h.overlapping = {"puzz19"};
    drop(h, 20);
    EXPECT_FALSE(h.flag("wire_hit2"));
    h.dragClip = true;
    h.effects.clear();
    drop(h, 18);
    ASSERT_TRUE(h.flag("bigbattery_hit"));
    // its frame 2 gives input back as it is reached: the lock comes first
    ASSERT_GE(h.effects.size(), 2u);
    EXPECT_LT(std::find(h.effects.begin(), h.effects.end(), "lock") - h.effects.begin(),
              std::find(h.effects.begin(), h.effects.end(), "play puzz19 2") - h.effects.begin());
    // The fake host plays no clips, so the frame that the battery's play would reach is set by
    // hand before the wires are dropped.
    h.frames["puzz19"] = 2;
    for (int item : {20, 19}) {
        h.dragClip = true;
        drop(h, item);
    }
    EXPECT_TRUE(h.flag("puzzlesolved11"));
    h.runPending();
    EXPECT_TRUE(h.has("play puzz19 3"));
}

TEST(Level06DropRules, EachSpannerPlaysItsOwnPlaceUnderTheLock) {
    FakeDropHost h;
    h.scene = "zoom53";
    h.frames["puzz53"] = 1;
    h.overlapping = {"puzz53"};
    drop(h, 10);
    // The spanner's number picks the place: item 10 belongs to the third, so both the flag and the
    // clip inside puzz53 end in 3.
    EXPECT_TRUE(h.flag("spanner_hit3"));
    EXPECT_TRUE(h.has("lock"));
    EXPECT_TRUE(h.has("play puzz53/s3 2"));
}

}  // namespace
}  // namespace wm::levels::level06
