// Level 1's drop rules, each checked against what the design says it does, through the one engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/family/level_form.h"
#include "levels/level01/tables/level01_tables.h"
#include "tests/levels/level01/fake_drop_host.h"

namespace wm::levels::level01 {
namespace {

using test::FakeDropHost;

// Only Single changes what is expected: its slot is freed and the bar rearranged. Multi and Tool
// rows expect neither, because the item stays in the bar for another use.
enum class Use { Single, Multi, Tool };

// One drop rule as the tests expect it: in scene, item dropped on target while target stands at
// label stage. The defaults describe the common case, a single use that locks input, makes no
// sound and has no gate.
struct Expect {
    const char* scene;
    int item;
    const char* target;
    const char* stage;
    // Works both ways: the drop sets this flag, and a drop made when it is already set is refused.
    // With nullptr the rule has no such flag, so the item can be used again.
    const char* hitFlag;
    const char* playFrom;   // nullptr: goes to stopAt instead
    const char* stopAt;
    Use use = Use::Single;
    // Whether the drop must also lock input; false for rows such as "main2" item 7, where no
    // "lock" effect may appear.
    bool lock = true;
    const char* sound = nullptr;
    // In milliseconds. 0 means the sound is played during the drop itself; otherwise it comes from
    // a step scheduled for later.
    int soundDelay = 0;
    // A flag that must already be set for the rule to fire, or nullptr when nothing more is
    // needed.
    const char* gate = nullptr;
};

// Items 33 and 31 each have two rows in different scenes, with a flag for each use (i33_Hit and
// i33_Hit2), so one use does not block the other. The drain's three rows differ in stage: 16 needs
// "a", 6 needs "b" and 5 needs "c".
const Expect kPlain[] = {
    {"zoom14", 16, "fmain2_drain", "a", "i16_Hit", "a1", nullptr},
    {"zoom14", 6, "fmain2_drain", "b", "i6_Hit", "b1", nullptr},
    {"zoom14", 5, "fmain2_drain", "c", "i5_Hit", "c1", nullptr},
    {"zoom16", 18, "fmain2_key", "a", "i18_Hit", "a1", nullptr},
    {"zoom21", 2, "fmain2_dog", "a", "i2_Hit", "a1", nullptr},
    {"main2", 7, "fmain2_streetlamp", "a", "i7_Hit", "a1", nullptr, Use::Single, false},
    {"zoom33", 26, "fmain6_key2", "a", "i26_Hit", "a1", nullptr},
    {"zoom5", 24, "fmain1_power", "a", "i24_Hit", "a1", nullptr, Use::Single, true, "Level1_cupboard_door", 1000},
    {"zoom31", 22, "fmain6_key1", "a", "i22_Hit", "a1", nullptr},
    {"zoom36", 33, "fmain7_dust1", "a", "i33_Hit", "a1", nullptr, Use::Multi},
    {"iner13", 13, "fmain9_box", "a", "i13_Hit", nullptr, "b", Use::Single, false},
    {"zoom45", 36, "fmain9_chisel", "a", "i36_Hit", "a1", nullptr},
    {"zoom50", 32, "fmain10_box", "a", "i32_Hit", "a1", nullptr},
    {"zoom51", 34, "fmain10_lock1", "a", "i34_Hit", "a1", nullptr},
    {"zoom52", 33, "fmain10_door1", "a", "i33_Hit2", "a1", nullptr, Use::Multi},
    {"zoom56", 8, "fmain11_key1", "a", "i8_Hit", "a1", nullptr, Use::Single, true, "Level1_slide"},
    {"zoom60", 30, "fmain12_handle", "a", "i30_Hit", "a1", nullptr},
    {"zoom61", 3, "fmain12_hole", "b", "i3_Hit", "b1", nullptr},
    {"zoom48", 46, "fmain9_petti", "a", "i46_Hit", "a1", nullptr},
    {"iner9", 35, "finer9_weight", "a", "i35_Hit", "a1", nullptr},
    {"zoom65", 31, "fmain12_key1", "a", "i31_Hit", "a1", nullptr, Use::Multi},
    {"zoom67", 31, "fmain12_key2", "a", "i31_Hit2", "a1", nullptr, Use::Multi},
    {"iner2", 15, "finer2_book", "a", nullptr, "a1", nullptr, Use::Tool},
    {"main12", 43, "fmain12_finaldoor", "a", "i43_Hit", "a1", nullptr, Use::Single, true, nullptr, 0,
     "num20_Corrected"},
    {"zoom64", 47, "fzoom64_gate", "a", "i47_Hit", "a1", nullptr},
};

// Makes a host on which every condition of the row holds, so a test can break just one of them.
// The overlap is with the hit area inside the target, for example "fmain2_drain/f", not with the
// target itself.
FakeDropHost ready(const Expect& e) {
    FakeDropHost h;
    h.scene = e.scene;
    h.labels[e.target] = e.stage;
    h.overlapping.insert(std::string(e.target) + "/f");
    if (e.gate) h.flags.insert(e.gate);
    return h;
}

// Returns whether a rule fired. A drop that fires also uses up the host's drag clip through
// removeobj, so a test that drops again on the same host must set dragClip back to true.
bool drop(FakeDropHost& h, int item) { return kit::runDropRules(dropRules(), kit::levelForm(1), item, h); }

// Builds the whole effect list from the row and compares it exactly, so a missing, extra or
// misplaced effect fails. For "zoom5" item 24 the list is hide, free, flag i24_Hit, play
// fmain1_power a1, removeobj, rearrange, lock, later 1000; the sound Level1_cupboard_door follows
// once the pending step runs.
TEST(Level1DropRules, EachRuleFiresWithItsEffectsInOrder) {
    for (const Expect& e : kPlain) {
        SCOPED_TRACE(std::string(e.scene) + " item " + std::to_string(e.item));
        FakeDropHost h = ready(e);
        ASSERT_TRUE(drop(h, e.item));
        std::vector<std::string> want{"hide"};
        if (e.use == Use::Single) want.push_back("free");
        if (e.hitFlag) want.push_back(std::string("flag ") + e.hitFlag);
        want.push_back(e.playFrom ? std::string("play ") + e.target + " " + e.playFrom
                                  : std::string("stop ") + e.target + " " + e.stopAt);
        want.push_back("removeobj");
        if (e.use == Use::Single) want.push_back("rearrange");
        if (e.lock) want.push_back("lock");
        if (e.sound && e.soundDelay) want.push_back("later " + std::to_string(e.soundDelay));
        if (e.sound && !e.soundDelay) want.push_back(std::string("sound ") + e.sound);
        EXPECT_EQ(h.effects, want);
        if (e.soundDelay) {
            h.runPending();
            EXPECT_EQ(h.effects.back(), std::string("sound ") + e.sound);
        }
    }
}

// Starts from a host that would accept the drop and spoils one condition at a time, which shows
// that each condition is needed by itself. Faults that a row cannot have, a hit flag or a gate it
// does not name, are skipped.
TEST(Level1DropRules, NothingFiresWhenOneConditionFails) {
    enum Fault { HitFlagSet, OtherStage, OnlyWholeTargetOverlaps, OtherScene, GateClosed, OtherItem };
    for (const Expect& e : kPlain) {
        for (Fault f : {HitFlagSet, OtherStage, OnlyWholeTargetOverlaps, OtherScene, GateClosed, OtherItem}) {
            if (f == HitFlagSet && !e.hitFlag) continue;
            if (f == GateClosed && !e.gate) continue;
            FakeDropHost h = ready(e);
            int item = e.item;
            switch (f) {
                case HitFlagSet: h.flags.insert(e.hitFlag); break;
                // No row uses stage "e", so this is a wrong stage for all of them; "zoom2" and
                // item 23 below are likewise absent from the table.
                case OtherStage: h.labels[e.target] = "e"; break;
                case OnlyWholeTargetOverlaps:
                    h.overlapping = {e.target};  // the picture is over the target, not its hit area
                    break;
                case OtherScene: h.scene = "zoom2"; break;
                case GateClosed: h.flags.erase(e.gate); break;
                case OtherItem: item = 23; break;
            }
            EXPECT_FALSE(drop(h, item)) << e.scene << " item " << e.item << " fault " << f;
            // A refused drop must leave no trace: not even the slot may be hidden before the
            // conditions are checked.
            EXPECT_TRUE(h.effects.empty()) << e.scene << " item " << e.item << " fault " << f;
        }
    }
}

TEST(Level1DropRules, DrainTakesItsThreeItemsOnlyInOrder) {
    FakeDropHost h;
    h.scene = "zoom14";
    h.labels["fmain2_drain"] = "a";
    h.overlapping.insert("fmain2_drain/f");
    EXPECT_FALSE(drop(h, 6));
    EXPECT_FALSE(drop(h, 5));
    EXPECT_TRUE(drop(h, 16));
    // The fake records the play effect but does not move the clip, so the test sets the next stage
    // itself.
    h.labels["fmain2_drain"] = "b";
    h.dragClip = true;
    EXPECT_FALSE(drop(h, 5));
    EXPECT_TRUE(drop(h, 6));
}

TEST(Level1DropRules, MagnifierIsAToolUsedAgainAndAgain) {
    for (int use = 0; use < 3; ++use) {
        // Takes the table's row for item 15, the one with Use::Tool and no hit flag. Each round
        // uses a new host and checks that the slot is neither freed nor closed up.
        FakeDropHost h = ready(*std::find_if(std::begin(kPlain), std::end(kPlain), [](const Expect& e) { return e.item == 15; }));
        h.flags = {"unrelated"};
        ASSERT_TRUE(drop(h, 15));
        EXPECT_FALSE(h.has("free"));
        EXPECT_FALSE(h.has("rearrange"));
    }
}

TEST(Level1DropRules, SquareSocketTakesAnyPieceInTheLowestFreeHoleUnderIt) {
    FakeDropHost h;
    h.scene = "zoom58";
    h.frames["fmain11_squrehit"] = 1;
    // The piece lies over holes 2 and 5 at once; the lower number must win, whichever piece it is.
    h.overlapping = {"fmain11_squrehit/i2", "fmain11_squrehit/i5"};
    ASSERT_TRUE(drop(h, 25));
    EXPECT_EQ(h.effects, (std::vector<std::string>{"hide", "free", "home", "rearrange", "removeobj",
                                                   "play fmain11_squrehit/i2 2", "flag dinkhit2"}));
    h.effects.clear();
    h.dragClip = true;
    ASSERT_TRUE(drop(h, 9));  // hole 2 is full now: 5 takes it
    EXPECT_TRUE(h.has("flag dinkhit5"));
    EXPECT_FALSE(h.has("lock"));  // a single piece never locks input

    // the last of the six solves the socket; it moves on a second later
    h.flags.insert({"dinkhit1", "dinkhit3", "dinkhit4"});
    // Holes 2 and 5 were filled by the drops above and 1, 3 and 4 by the flags, so hole 6 is the
    // last one free.
    h.overlapping = {"fmain11_squrehit/i6"};
    h.effects.clear();
    h.dragClip = true;
    ASSERT_TRUE(drop(h, 38));
    EXPECT_TRUE(h.has("flag dinksolved1"));
    EXPECT_TRUE(h.has("later 1000"));
    h.effects.clear();
    h.runPending();
    // Input is locked only when the socket moves on, not when the last piece is dropped.
    EXPECT_EQ(h.effects, (std::vector<std::string>{"play fmain11_squrehit 2", "sound Level1_slide", "lock"}));

    // a socket past its first frame takes nothing
    FakeDropHost moved;
    moved.scene = "zoom58";
    moved.frames["fmain11_squrehit"] = 2;
    moved.overlapping = {"fmain11_squrehit/i1"};
    // Hole 1 is free and under the piece, so the socket's frame alone refuses the drop.
    EXPECT_FALSE(drop(moved, 9));
}

// The socket's words ask for the pieces on the socket itself: a piece dropped there, over no free
// hole, goes into the first free hole; over a free hole, that hole still takes it.
TEST(Level1DropRules, SquareSocketTakesAPieceDroppedOnItsWordsInTheFirstFreeHole) {
    FakeDropHost h;
    h.scene = "zoom58";
    h.frames["fmain11_squrehit"] = 1;
    h.flags.insert("dinkhit1");
    h.overlapping = {"fmain11_squrehit", "fmain11_squrehit/i1"};  // the words, over a filled hole
    // Hole 1 is under the piece but full, so the overlap with the socket itself counts and the
    // search starts from the lowest free hole, which is 2.
    ASSERT_TRUE(drop(h, 10));
    EXPECT_EQ(h.effects, (std::vector<std::string>{"hide", "free", "home", "rearrange", "removeobj",
                                                   "play fmain11_squrehit/i2 2", "flag dinkhit2"}));
    h.effects.clear();
    h.dragClip = true;
    h.overlapping = {"fmain11_squrehit", "fmain11_squrehit/i4"};
    ASSERT_TRUE(drop(h, 11));
    EXPECT_TRUE(h.has("flag dinkhit4"));
    // Hole 3 is free and lower than 4, yet it must stay empty: a free hole directly under the
    // piece comes before the first free one.
    EXPECT_FALSE(h.has("flag dinkhit3"));

    FakeDropHost moved;
    moved.scene = "zoom58";
    moved.frames["fmain11_squrehit"] = 2;
    moved.overlapping = {"fmain11_squrehit"};
    EXPECT_FALSE(drop(moved, 9));
}

// Here the item decides the hole, not the position: the overlap is with the whole circle
// throughout, and item 45, for example, goes to hole 2 wherever it is dropped.
TEST(Level1DropRules, CircleSocketGivesEachPieceItsOwnHole) {
    const std::pair<int, int> pieces[] = {{39, 1}, {45, 2}, {37, 3}, {40, 4}};
    FakeDropHost h;
    h.scene = "zoom37";
    h.frames["fmain7_circle"] = 1;
    h.overlapping = {"fmain7_circle"};
    for (auto [item, hole] : pieces) {
        h.dragClip = true;
        h.effects.clear();
        ASSERT_TRUE(drop(h, item));
        EXPECT_TRUE(h.has("flag winkhit" + std::to_string(hole))) << item;
        EXPECT_TRUE(h.has("play fmain7_circle/i" + std::to_string(hole) + " 2")) << item;
    }
    EXPECT_TRUE(h.has("flag winksolved1"));
    h.effects.clear();
    h.runPending();
    // Unlike the square socket, the delayed step just puts the circle on frame 2, with no sound
    // and no lock.
    EXPECT_EQ(h.effects, (std::vector<std::string>{"stop fmain7_circle 2"}));
    // a second piece of the same kind finds its hole taken
    h.dragClip = true;
    // The fake still has the circle on frame 1, so the frame is not what refuses this drop;
    // winkhit1 has been set since the first piece.
    EXPECT_FALSE(drop(h, 39));
}

}  // namespace
}  // namespace wm::levels::level01
