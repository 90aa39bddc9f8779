// The close views' own tables against level 1's: flags that exist, rewards that match the item
// table, locks and drop rules that agree with the clips restored from them, needs that cover them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level01/close_views_2/close_views_2_needs.h"
#include "levels/level01/close_views_2/view_rows.h"
#include "levels/level01/scenes/scene_table.h"
#include "levels/level01/tables/level01_tables.h"
#include "tests/levels/level01/close_views_2/views_rig.h"
#include "tools/levelpkg/engine/level_package.h"

namespace wm::test {
namespace {

using namespace levels::level01;

// Compares text, not pointers, since equal names in two tables may lie at different addresses.
bool isFlag(const char* name) {
    for (const char* f : progressFlags())
        if (std::string(f) == name) return true;
    return false;
}

// The path must match exactly and parents are not implied: a need for a clip does not cover its
// "/oc" or "/f". The search runs on through the whole list, so a view's clips may be spread over
// several entries.
bool needed(const std::string& view, const std::string& path) {
    for (const kit::SceneNeeds& s : closeViewNeeds2())
        if (view == s.label)
            for (const kit::ClipNeed& c : s.clips)
                if (path == c.path) return true;
    return false;
}

// A picture number is also the item's index in the inventory table, so the bound is asserted
// before the lookup. A failed assertion leaves only this helper; the calling test goes on with its
// next row.
void expectReward(const char* view, int picture, const char* takenFlag) {
    ASSERT_LT(picture, static_cast<int>(strInventoryObject().size()));
    const kit::ItemInfo& item = strInventoryObject()[picture];
    EXPECT_STREQ(item.takenFlag, takenFlag) << view << ": item " << picture;
    EXPECT_STREQ(item.scene, view) << "item " << picture;
}

// Handlers, needs and back targets are three separate tables, and a view missing from one, or an
// extra one, makes its set differ. The expected set is "zoom34" to "zoom67" without 43 and 64: 34
// numbers less 2 gives 32 views.
TEST(ViewTables, EveryViewHasItsHandlerBackTargetAndNeeds) {
    std::set<std::string> handlers, needs, backs;
    for (const SceneEntry& e : closeViewScenes2()) handlers.insert(e.label);
    for (const kit::SceneNeeds& s : closeViewNeeds2()) needs.insert(s.label);
    for (const BackTarget& b : backTargets()) backs.insert(b.view);
    std::set<std::string> expected;
    for (int n = 34; n <= 67; ++n)
        if (n != 43 && n != 64) expected.insert("zoom" + std::to_string(n));
    EXPECT_EQ(handlers, expected);
    EXPECT_EQ(needs, expected);
    EXPECT_EQ(backs, expected);
    for (const std::string& v : expected) EXPECT_TRUE(needed(v, "downbtn")) << v;
}

// The views' needs make a package that the loader takes and the checker finds whole.
TEST(ViewTables, TheNeedsBuildACheckedPackage) {
    kit::LevelNeeds level{.level = 1, .labels = labelTable(), .pictures = 47, .scenes = closeViewNeeds2(),
                          .sounds = closeViewSounds2()};
    const tools::BuiltPackage built = tools::buildLevelPackage(kit::levelPackageNeeds(level), "views2.json");
    // Each fault becomes a failure of its own, so one run lists them all.
    for (const std::string& f : built.faults) ADD_FAILURE() << f;
    EXPECT_FALSE(built.json.empty());
}

// A row names its flags, reward, lock and drop target as plain strings that other tables repeat.
// Nothing ties them together at compile time, so a renamed flag or clip in one table shows up
// here.
TEST(ViewTables, FrameClipsAgreeWithTheLevelsFlagsItemsLocksAndDropRules) {
    for (const kit::StatefulClip& row : frameClips().rows) {
        SCOPED_TRACE(row.clip);
        const kit::Reward& reward = row.rewards[0];
        EXPECT_TRUE(isFlag(row.doneFlag)) << row.doneFlag;
        if (row.setsFlag) { EXPECT_TRUE(isFlag(row.setsFlag)) << row.setsFlag; }
        // Picture 0 means the row hands out nothing, so neither an item nor an "/oc" child is
        // looked up.
        if (reward.picture) expectReward(row.view, reward.picture, reward.takenFlag);
        EXPECT_TRUE(needed(row.view, row.clip));
        if (reward.picture) { EXPECT_TRUE(needed(row.view, std::string(row.clip) + "/oc")); }
        // A middle frame is where a twice-used item is given back, so such a row must name an item
        // listed for multiple use.
        if (row.middleFrame) { EXPECT_TRUE(row.multiUse && multiUseItem(row.multiUse->picture)); }
        switch (row.opens) {
            case kit::Opens::ByLock: {
                const DialLockRow* lock = dialLock(row.lock);
                // Asserted, not expected, because the lines below dereference the lock.
                ASSERT_TRUE(lock);
                EXPECT_STREQ(lock->view, row.view);
                EXPECT_STREQ(lock->clip, row.clip);
                EXPECT_STREQ(lock->solvedFlag, row.doneFlag);
                EXPECT_TRUE(needed(row.view, std::string(row.clip) + "/lock1"));
                // The dials are needed under one path ending in "N", without the number that the
                // playing clips N1, N2 and so on carry.
                EXPECT_TRUE(needed(row.view, std::string(row.clip) + "/N"));
                break;
            }
            case kit::Opens::ByClick: EXPECT_TRUE(needed(row.view, std::string(row.clip) + "/f")); break;
            case kit::Opens::ByDrop: {
                // the rule that fires here sets the very flag the clip restores itself from
                int rules = 0;
                for (const kit::DropRule& r : dropRules())
                    if (std::string(r.scene) == row.view && std::string(r.target) == row.clip) {
                        ++rules;
                        EXPECT_STREQ(r.hitFlag, row.doneFlag);
                    }
                // With no rule the drop would never open the clip. If the rule set another flag
                // than doneFlag, the clip would not find its own flag set on the next visit.
                EXPECT_EQ(rules, 1);
                EXPECT_TRUE(needed(row.view, std::string(row.clip) + "/f"));
                break;
            }
            // Opens without a click or a drop, so it needs no hit area or lock.
            case kit::Opens::PlaysItself: break;
        }
    }
}

TEST(ViewTables, PickupsKeysAndMultiUseItemsNameRealFlags) {
    for (const PickupView& row : pickupViews()) {
        expectReward(row.view, row.picture, row.takenFlag);
        EXPECT_TRUE(needed(row.view, std::string(row.clip) + "/oc")) << row.view;
    }
    for (const HammerKey& row : hammerKeys()) {
        EXPECT_TRUE(isFlag(row.hitFlag)) << row.hitFlag;
        EXPECT_TRUE(needed(row.view, std::string(row.clip) + "/f")) << row.view;
    }
    for (const MultiUseItem& m : multiUseItems())
        for (const char* use : m.uses)
            if (use) {
                EXPECT_TRUE(isFlag(use)) << use;  // unused entries are null
            }
    EXPECT_TRUE(isFlag(kClueViews[0].clue));
}

// Each view that only offers an item arms it until it is taken; the clue view records its clue.
TEST(ViewTables, PickupViewsOfferTheirItemAndTheClueViewRecordsItsClue) {
    // One rig walks through all the views without taking anything, so each entry has to replace
    // the pickup armed by the view before it.
    ViewsRig rig;
    for (const PickupView& row : pickupViews()) {
        SCOPED_TRACE(row.view);
        rig.enter(row.view);
        // Dereferenced unchecked: this relies on each pickup view having a row among the back
        // targets.
        EXPECT_EQ(rig.g().backFrame, backTarget(row.view)->back);
        EXPECT_EQ(rig.armedPickup(), rig.at(std::string(row.clip) + "/oc"));
        EXPECT_EQ(rig.game->pickups[0].Object_curfrm, row.picture);
    }
    const kit::ClueView& clue = kClueViews[0];
    // The flag is checked before entering as well, which shows that the entry itself records the
    // clue. It must reach the shared object too, where an absent value reads as false and fails.
    EXPECT_FALSE(rig.game->flag(clue.clue));
    rig.enter(clue.view);
    EXPECT_TRUE(rig.game->flag(clue.clue));
    EXPECT_TRUE(rig.game->sharedobj().get(clue.clue).boolOr(false));
}

}  // namespace
}  // namespace wm::test
