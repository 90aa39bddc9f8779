// Drop targets and click-to-open clips of zoom46 to zoom58: the drop or click opens them once
// under the input lock, the end gives input back and offers what lay inside, and a later entry
// finds each clip, bench and lock where the flags left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/level02/views_c/views_rig.h"

namespace wm::levels::level02::test {
namespace {

// One drop target: dropping item on target sets the flag hit, and the open clip may then offer
// reward. Zoom53 takes 36 and gives 37, which zoom51 takes in turn.
struct DropCase {
    const char* view;
    int item;
    const char* target;
    const char* hit;
    int reward;  // in the target's mc; 0: none
};

TEST(OpenedViews, AnItemDroppedOnItsTargetIsUsedUpAndOpensItOnce) {
    const std::vector<DropCase> cases = {
        {"zoom48", 32, "puzz48", "greenkey_hit", 33},
        {"zoom50", 35, "puzz50", "pendrive_hit", 0},
        {"zoom51", 37, "puzz51", "money_hit", 0},
        {"zoom53", 36, "puzz53", "blackkey_hit1", 37},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.view);
        ViewsRig rig;
        // Item 1 lies in slot 1 and the right one in slot 2, so the wrong drop can be tried first,
        // on a target that is still closed.
        rig.startAt(c.view, {}, {1, c.item});
        rig.dropItem(1, c.target);  // the wrong item goes back
        EXPECT_TRUE(rig.shows(1));
        EXPECT_FALSE(rig.g().flag(c.hit));

        rig.dropItem(c.item, c.target);
        EXPECT_TRUE(rig.g().flag(c.hit));
        EXPECT_FALSE(rig.inBar(c.item));
        // Read before time runs: the flag, the used-up item and the lock all come with the drop
        // itself, while the last frame and the free input are due within the second that follows.
        EXPECT_TRUE(rig.locked());
        rig.run(1000);
        EXPECT_EQ(rig.frameOf(c.target), rig.at(c.target)->totalFrames());
        EXPECT_FALSE(rig.locked());
        if (c.reward) {
            rig.tap(std::string(c.target) + "/mc");
            rig.run(2000);
            EXPECT_TRUE(rig.shows(c.reward));
        }
    }
}

TEST(OpenedViews, AClickOpensTheClipOnceWithTheClickSound) {
    for (const char* view : {"zoom57", "zoom58"}) {
        SCOPED_TRACE(view);
        // Compared as a std::string because == on two const char pointers would compare addresses,
        // not text.
        const bool has58 = std::string(view) == "zoom58";
        const std::string clip = has58 ? "puzz58" : "puzz57";
        ViewsRig rig;
        rig.startAt(view);
        rig.tap(clip);
        EXPECT_TRUE(rig.g().flag(has58 ? "puzzlesolved43" : "puzzlesolved42"));
        EXPECT_EQ(rig.played("bankclick"), 1);
        EXPECT_TRUE(rig.locked());
        rig.run(1000);
        EXPECT_EQ(rig.frameOf(clip), rig.at(clip)->totalFrames());
        EXPECT_FALSE(rig.locked());
        // Of the two clips only this one is checked for a pick-up, picture 43.
        if (has58) {
            rig.tap("puzz58/mc");
            rig.run(2000);
            EXPECT_TRUE(rig.shows(43));
        }
    }
}

TEST(OpenedViews, TheFloppyDiskBringsUpTheLockOfZoom46) {
    ViewsRig rig;
    rig.startAt("zoom46", {}, {14});
    rig.dropItem(14, "puzz46");
    EXPECT_TRUE(rig.g().flag("tape_hit"));
    EXPECT_TRUE(rig.locked());
    rig.run(500);
    // A stage in the middle, not the last frame: the clip stops here for its dials, and the right
    // answer later takes it on to a3.
    EXPECT_EQ(rig.at("puzz46")->currentLabel(), "a2");
    EXPECT_FALSE(rig.locked());
    EXPECT_TRUE(rig.at("puzz46/n1")->buttonMode()) << "the dials are armed";
}

// A save holding these flags, and how the clip must stand when the view is entered from it. A
// child named in neither list goes unchecked.
struct RestoreCase {
    const char* view;
    std::vector<const char*> flags;
    const char* clip;
    const char* label;               // the stage it stops at; nullptr: its last frame
    std::vector<const char*> hidden;  // children hidden: their items were taken
    std::vector<const char*> offered; // children offered as pick-ups
};

TEST(OpenedViews, AnEntryShowsEveryClipWhereItsFlagsLeftIt) {
    // A bench stage counts only when the ones before it are done: powder_hit alone leaves zoom56
    // at a1, while together with magnifier_hit it gives a3. In the zoom49 row one of two rewards
    // is taken, so mc is hidden and mc1 is still offered.
    const std::vector<RestoreCase> cases = {
        {"zoom45", {"puzzlesolved54", "atmcard2"}, "puzz45", nullptr, {"mc"}, {}},
        {"zoom45", {"puzzlesolved54"}, "puzz45", nullptr, {}, {"mc"}},
        {"zoom48", {"greenkey_hit"}, "puzz48", nullptr, {}, {"mc"}},
        {"zoom49", {"puzzlesolved37", "accesscard2"}, "puzz49", nullptr, {"mc"}, {"mc1"}},
        {"zoom57", {"puzzlesolved42"}, "puzz57", nullptr, {}, {}},
        {"zoom59", {"puzzlesolved53", "magnifier"}, "puzz59", nullptr, {"mc"}, {}},
        {"zoom46", {"tape_hit"}, "puzz46", "a2", {}, {}},
        {"zoom56", {"magnifier_hit", "powder_hit"}, "puzz56", "a3", {}, {}},
        {"zoom56", {"magnifier_hit", "powder_hit", "brush_hit", "glasssheet_hit"}, "puzz56", "a5", {}, {"mc"}},
        {"zoom56", {"powder_hit"}, "puzz56", "a1", {}, {}},
        {"zoom60", {"magnifier_hit1", "salotape_hit"}, "puzz60", "a3", {}, {"mc"}},
        {"zoom60", {"magnifier_hit1", "salotape_hit", "thumbprint"}, "puzz60", "a4", {}, {}},
        {"zoom60", {"magnifier_hit1", "salotape_hit", "thumbprint", "puzzlesolved44"}, "puzz60", "a5", {}, {}},
    };
    for (const RestoreCase& c : cases) {
        // The flag count tells the rows of one view apart in a failure message: zoom56 appears
        // with 2, 4 and 1.
        SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.flags.size()) + " flags");
        ViewsRig rig;
        rig.startAt(c.view, c.flags);
        rt::ClipPtr clip = rig.at(c.clip);
        ASSERT_TRUE(clip);
        if (c.label)
            EXPECT_EQ(clip->currentLabel(), c.label);
        else
            EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
        // No time is run here after startAt, so the clip must already rest at its place and not be
        // playing its way there.
        EXPECT_FALSE(clip->isPlaying());
        for (const char* h : c.hidden) EXPECT_FALSE(clip->child(h)->visible()) << h;
        for (const char* o : c.offered) {
            EXPECT_TRUE(clip->child(o)->visible()) << o;
            EXPECT_TRUE(clip->child(o)->buttonMode()) << o;
        }
        EXPECT_FALSE(rig.locked());
    }
}

}  // namespace
}  // namespace wm::levels::level02::test
