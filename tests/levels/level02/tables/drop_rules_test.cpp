// Level 2's drop rules: well formed against the other tables, and, run through the kit's engine,
// each case of the design fires the rule it should and no other.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "kit/drop/drop_engine.h"
#include "kit/family/level_form.h"
#include "levels/level02/tables/level_tables.h"
#include "table_lookup.h"

namespace wm::levels::level02 {
namespace {

using namespace lookup;

// Checks the drop rule table in two ways. The first tests walk the rows and compare them with the
// level's labels, items and stages, and with each other. The later ones hand dropRules() to
// kit::runDropRules with a FakeScene as host, which answers the engine's questions from plain sets
// and maps and records what the engine asks for. Steps the engine puts off are only stored, so a
// test that wants their effect must run them itself.
bool isStage(const char* label) {
    for (const char* s : kit::stageLabels(kit::Family::B, kLevel).stages)
        if (std::string(s) == label) return true;
    return false;
}

TEST(Level02DropRules, NameItemsScenesAndStagesOfTheLevel) {
    for (const kit::DropRule& r : dropRules()) {
        SCOPED_TRACE(std::string(r.scene) + " " + (r.target ? r.target : "?"));
        EXPECT_TRUE(isLabel(r.scene));
        ASSERT_NE(r.target, nullptr);
        EXPECT_NE(r.items[0], 0) << "a rule that takes no item";
        bool ended = false;
        // The list is closed by its first 0: 4, 0, 0 passes, while 4, 0, 7 fails at the 7. The
        // loop goes on past the 0 to find such leftovers.
        for (int n : r.items) {
            if (n == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "item " << n << " after the end of the list is never tried";
            EXPECT_TRUE(isItem(n)) << n;
            EXPECT_FALSE(hasCloseUp(n)) << "item " << n << " opens a close-up, so it is never dragged";
        }
        if (r.stage) {
            EXPECT_TRUE(isStage(r.stage)) << r.stage;
        }
        if (r.playFrom) {
            EXPECT_TRUE(isStage(r.playFrom)) << r.playFrom;
        }
        EXPECT_FALSE(r.stage && r.stageFrame) << "a target waits at a stage or at a frame, not both";
    }
}

// The input lock is lifted by the end of what plays; a rule that locks and plays nothing freezes
// the game.
TEST(Level02DropRules, EveryLockingRulePlaysSomething) {
    for (const kit::DropRule& r : dropRules()) {
        // Socket rules are left out here, since their lock depends on how the socket fills its
        // holes.
        if (r.socket || !r.locksInput) continue;
        EXPECT_TRUE(r.playFrom || r.playFromFrame || r.gotoStage) << r.scene << " " << r.target;
    }
}

// One hit flag per rule and per hole: a shared flag would let one drop use up another's.
TEST(Level02DropRules, HitFlagsBelongToOneRuleEach) {
    std::set<std::string> seen;
    for (const kit::DropRule& r : dropRules()) {
        if (r.hitFlag) {
            EXPECT_TRUE(seen.insert(r.hitFlag).second) << r.hitFlag;
        }
        if (const kit::PieceSocket* s = r.socket) {
            // A hole's flag is the stem and its number counted from 1, so the stem coin_hit also
            // claims coin_hit3, and a plain rule with that hit flag would fail here.
            for (int k = 1; k <= s->holes; ++k) {
                EXPECT_TRUE(seen.insert(s->flagStem + std::to_string(k)).second) << s->flagStem << k;
            }
        }
    }
}

TEST(Level02DropRules, SocketHolesTakeTheRulesItems) {
    int sockets = 0;
    for (const kit::DropRule& r : dropRules()) {
        const kit::PieceSocket* s = r.socket;
        if (!s) continue;
        ++sockets;
        SCOPED_TRACE(s->target);
        EXPECT_EQ(std::string(s->target), r.target);
        // Both bounds are asserted before the loops, because holes counts into the fixed holeItem
        // array and must not run past its end.
        ASSERT_GE(s->holes, 1);
        ASSERT_LE(s->holes, static_cast<int>(s->holeItem.size()));
        // Multisets, so that an item listed twice needs two holes and not just one.
        std::multiset<int> wanted, taken;
        for (int k = 0; k < static_cast<int>(s->holeItem.size()); ++k) {
            // k counts from 0 and holes from 1: with 3 holes the entries 0 to 2 are in use, and
            // the rest must be 0.
            if (k >= s->holes) {
                EXPECT_EQ(s->holeItem[k], 0) << "hole " << k + 1 << " does not exist";
            }
            if (s->holeItem[k]) wanted.insert(s->holeItem[k]);
        }
        for (int n : r.items)
            if (n) taken.insert(n);
        // Either every hole takes any of the items, or each item has its own hole.
        if (!wanted.empty()) {
            EXPECT_EQ(wanted, taken);
        }
        // Holes that only turn opaque leave input free; holes that play lock it.
        EXPECT_FALSE(s->fill == kit::HoleFill::Opaque && s->holeLocksInput);
    }
    // A fixed count, so that the loop cannot pass by finding no sockets. Adding a socket rule to
    // the table means changing it.
    EXPECT_EQ(sockets, 3);
}

TEST(Level02DropRules, RulesThatLeaveGoToALabelOfTheLevel) {
    int leaving = 0;
    for (const kit::DropRule& r : dropRules()) {
        if (!r.leavesFor) continue;
        ++leaving;
        EXPECT_TRUE(isLabel(r.leavesFor)) << r.scene << " -> " << r.leavesFor;
        // a rule without its own once-flag would fire again in the scene it left for
        EXPECT_NE(r.hitFlag, nullptr) << r.scene;
    }
    EXPECT_EQ(leaving, 2);
}

// --- the rules run through the kit's engine

struct FakeScene : kit::DropHost {
    std::string scene;
    // Flags, frames, labels and missed are the scene's state, filled by the test and kept from
    // drop to drop.
    std::set<std::string> flags;
    std::map<std::string, int> frames;         // clips not named stand at frame 1
    std::map<std::string, std::string> labels; // a clip's current stage
    std::set<std::string> missed;              // clips the drag clip does not touch
    std::vector<std::string> played, flagsSet;
    std::map<std::string, double> alphas;
    std::string leftFor;
    std::vector<std::string> order;  // locks and plays, as they came
    bool freed = false, locked = false;
    std::vector<std::function<void()>> later;

    std::string currentScene() const override { return scene; }
    // Reads the same set that setFlag writes, so a flag set by one drop is seen by the next.
    bool flag(const std::string& n) const override { return flags.count(n) > 0; }
    void setFlag(const std::string& n) override {
        flags.insert(n);
        flagsSet.push_back(n);
    }
    bool clipAtLabel(const std::string& p, const std::string& l) const override {
        // A clip without an entry is at no stage at all, so a rule that waits for a stage fires
        // only if the test names one.
        auto it = labels.find(p);
        return it != labels.end() && it->second == l;
    }
    bool clipAtFrame(const std::string& p, int f) const override {
        auto it = frames.find(p);
        return (it == frames.end() ? 1 : it->second) == f;
    }
    // Every clip counts as touched unless the test lists it in missed.
    bool dragOverlaps(const std::string& p) const override { return !missed.count(p); }
    void hideSlot() override {}
    void freeSlot() override { freed = true; }
    void slotHome() override {}
    void rearrange() override {}
    void removeobj() override {}
    void enablefalse() override {
        locked = true;
        order.push_back("lock");
    }
    void playsound(const std::string&) override {}
    // Goes into played but not into order; only plays from a frame number are ordered against the
    // lock.
    void playFrom(const std::string& p, const std::string& l) override { played.push_back(p + "@" + l); }
    void playFromFrame(const std::string& p, int f) override {
        played.push_back(p + "@" + std::to_string(f));
        order.push_back("play " + p);
    }
    void stopAt(const std::string& p, const std::string& l) override {}
    void stopAtFrame(const std::string& p, int f) override {}
    void setAlpha(const std::string& p, double a) override { alphas[p] = a; }
    void leaveFor(const std::string& label) override { leftFor = label; }
    // The delay is ignored and the step kept, so a test can look at the state before and after it.
    // The step holds on to this host, so it must be run while the FakeScene still exists.
    void laterInScene(int, std::function<void()> step) override { later.push_back(std::move(step)); }

    // Clears the records of the last drop, but not the flags or the steps in later, so that drops
    // in a row build on each other. The result tells whether a flag was set or something played;
    // what the engine itself returns is dropped.
    bool drop(int item) {
        played.clear();
        flagsSet.clear();
        alphas.clear();
        leftFor.clear();
        order.clear();
        freed = locked = false;
        kit::runDropRules(dropRules(), kit::levelForm(kLevel), item, *this);
        return !flagsSet.empty() || !played.empty();
    }
};

struct DropCase {
    const char* what;
    const char* scene;
    int item;
    // State the scene is given before the drop; where all three are empty, no flag is set and
    // every clip stands at frame 1.
    std::vector<std::string> flagsBefore;
    std::map<std::string, std::string> stages;
    std::map<std::string, int> frames;
    const char* flagSet;  // nullptr: nothing fires
    const char* plays;  // nullptr: not looked at (a hole that only turns opaque)
    bool frees;
};

TEST(Level02DropRules, DesignCases) {
    // The first four cases share zoom8, and each of the last three changes one thing from the
    // first: the item, the target's frame, or the hit flag already set.
    const DropCase cases[] = {
        {"the key opens the door", "zoom8", 4, {}, {}, {}, "kingkey_hit", "puzz8@2", true},
        {"a wrong item fits nowhere", "zoom8", 7, {}, {}, {}, nullptr, nullptr, false},
        {"a target that has begun takes nothing", "zoom8", 4, {}, {}, {{"puzz8", 5}}, nullptr, nullptr, false},
        {"a used target takes nothing", "zoom8", 4, {"kingkey_hit"}, {}, {}, nullptr, nullptr, false},
        {"a coin at zoom19 fills its own hole", "zoom19", 10, {}, {}, {}, "coin_hit3", nullptr, true},
        {"item 19 is the first symbol", "zoom28", 19, {}, {}, {}, "symbol_hit1", nullptr, true},
        {"item 16 is the fifth symbol", "zoom28", 16, {}, {}, {}, "symbol_hit5", nullptr, true},
        {"the access card at zoom21", "zoom21", 12, {}, {}, {}, "asscesscard_hit1", "puzz21@2", true},
        {"the access card at zoom30", "zoom30", 34, {}, {}, {}, "accesscard_hit1", "puzz30@2", true},
        {"the hand print before the code", "zoom41", 42, {}, {}, {}, nullptr, nullptr, false},
        {"the hand print after the code", "zoom41", 42, {"puzzlesolved33"}, {}, {}, "handprint_hit", "puzz41@2", true},
        {"the magnifier stays in the bar", "zoom60", 41, {}, {{"puzz60", "a1"}}, {}, "magnifier_hit1", "puzz60@a1", false},
        {"the magnifier off stage a1", "zoom60", 41, {}, {{"puzz60", "a2"}}, {}, nullptr, nullptr, false},
        {"the powder after the magnifier", "zoom56", 38, {"magnifier_hit"}, {{"puzz56", "a2"}}, {}, "powder_hit", "puzz56@a2", true},
        {"the floppy disk", "zoom46", 14, {}, {}, {}, "tape_hit", "puzz46@a1", true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene per case, so no flag carries over.
        FakeScene s;
        s.scene = c.scene;
        s.flags.insert(c.flagsBefore.begin(), c.flagsBefore.end());
        s.labels = c.stages;
        s.frames = c.frames;
        s.drop(c.item);
        if (!c.flagSet) {
            EXPECT_TRUE(s.flagsSet.empty() && s.played.empty() && !s.locked);
            continue;
        }
        // The whole list is compared, so a second rule firing on the same drop would show up as an
        // extra flag.
        EXPECT_EQ(s.flagsSet, std::vector<std::string>{c.flagSet});
        if (c.plays) {
            EXPECT_EQ(s.played, std::vector<std::string>{c.plays});
        }
        EXPECT_EQ(s.freed, c.frees);
    }
}

TEST(Level02DropRules, ThreeCoinsFillTheHolderInOrderWhicheverCoinComes) {
    FakeScene s;
    s.scene = "zoom7";
    // Out of order on purpose: coin 3 must land in c1, coin 1 in c2 and coin 2 in c3.
    const int coins[] = {3, 1, 2};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(s.drop(coins[k]));
        EXPECT_EQ(s.played, std::vector<std::string>{"puzz7/c" + std::to_string(k + 1) + "@2"});
    }
    EXPECT_TRUE(s.flag("puzzlesolved7"));
    ASSERT_EQ(s.later.size(), 1u) << "the holder opens once, after the third coin";
    s.later[0]();
    EXPECT_EQ(s.played.back(), "puzz7@2");
    EXPECT_TRUE(s.locked);
}

TEST(Level02DropRules, ASavingBoxFitsAgainAndAgain) {
    FakeScene s;
    s.scene = "zoom38";
    // One scene for both rounds, so in the second puzzlesolved28 is already set and must not keep
    // the box out.
    for (int round = 0; round < 2; ++round) {
        s.drop(24);
        EXPECT_FALSE(s.freed) << "the box stays in the bar, hidden";
        EXPECT_TRUE(s.locked);
        EXPECT_EQ(s.flagsSet, std::vector<std::string>{"puzzlesolved28"}) << "set again at every drop";
        EXPECT_EQ(s.played, std::vector<std::string>{"puzz38/p1@2"}) << "the box's own child plays";
    }
}

// A hole that plays its filling does so under the lock; one that turns opaque leaves input free.
// A lock put on after a play whose first frame lifts it would hold for good.
TEST(Level02DropRules, HolesShowTheirPieceAsTheirSocketSays) {
    FakeScene holder;
    holder.scene = "zoom7";
    // Coin 2 goes into c1, the first free hole.
    holder.drop(2);
    EXPECT_EQ(holder.order, (std::vector<std::string>{"lock", "play puzz7/c1"}));

    for (auto [scene, item, hole] : {std::tuple{"zoom19", 10, "puzz19/i3"}, std::tuple{"zoom28", 19, "puzz28/i1"}}) {
        SCOPED_TRACE(scene);
        FakeScene s;
        s.scene = scene;
        ASSERT_TRUE(s.drop(item));
        EXPECT_EQ(s.alphas, (std::map<std::string, double>{{hole, 1.0}}));
        EXPECT_TRUE(s.played.empty());
        EXPECT_FALSE(s.locked);
    }
}

TEST(Level02DropRules, ASolvedSocketLocksBeforeItPlays) {
    FakeScene s;
    s.scene = "zoom19";
    // Holes 1, 2 and 4 are full, so item 10, which belongs in hole 3, completes the socket.
    s.flags = {"coin_hit1", "coin_hit2", "coin_hit4"};
    ASSERT_TRUE(s.drop(10));
    EXPECT_TRUE(s.flag("puzzlesolved17"));
    ASSERT_EQ(s.later.size(), 1u);
    // Drops what the release itself recorded, leaving only what the delayed step does.
    s.order.clear();
    s.later[0]();
    EXPECT_EQ(s.order, (std::vector<std::string>{"lock", "play puzz19"}));
}

TEST(Level02DropRules, TheCardsAndTheKeyLeaveForTheRoomAtOnce) {
    for (auto [scene, item] : {std::pair{"zoom21", 12}, std::pair{"zoom42", 28}}) {
        SCOPED_TRACE(scene);
        FakeScene s;
        s.scene = scene;
        // Calls the engine directly, because drop() does not pass on its result.
        EXPECT_TRUE(kit::runDropRules(dropRules(), kit::levelForm(kLevel), item, s)) << "the release ends there";
        EXPECT_EQ(s.leftFor, "main2");
        EXPECT_TRUE(s.locked) << "the room's door lifts the lock";
    }
    FakeScene missed;
    missed.scene = "zoom21";
    // Same scene and card as above, but the drag clip does not touch the target, so nothing may
    // send the player to the room.
    missed.missed = {"puzz21"};
    missed.drop(12);
    EXPECT_EQ(missed.leftFor, "");
}

}  // namespace
}  // namespace wm::levels::level02
