// The socket-hole binder on level 1's test package: zoom58's socket fmain11_squrehit holds holes
// i1 to i6 of two frames, "s2" at frame 2 and a last frame 3.
#include <gtest/gtest.h>

#include "kit/drop/socket_holes.h"
#include "kit/game/game_mc.h"
#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

// The socket's name does double duty: it is the child the scene callback hands to the binder and,
// in the last test, the text looked for in the warning.
constexpr const char* kSocket = "fmain11_squrehit";
// Entry k - 1 is hole k's flag. The names are also what stem "winkhit" gives with the numbers 1 to
// 4, so the row by stem and the row by name watch the same flags.
constexpr const char* kFlags[] = {"winkhit1", "winkhit2", "winkhit3", "winkhit4"};

std::string hole(int k) { return std::string(kSocket) + "/i" + std::to_string(k); }

struct Rig : KitRig {
    explicit Rig(const kit::SocketHoles& row) {
        open();
        // The row is captured by value because tests pass a temporary, which dies when the
        // constructor ends, while this callback runs on each later scene entry.
        spy->onScene = [row](kit::GameMc& g, const std::string& label) {
            if (label == "zoom58") kit::bindSocketHoles(g, g.child(kSocket), row);
        };
        newGame();
    }
    // Passing through main1 makes zoom58 a new entry even when it is already showing, so the
    // binder runs again and restores from the flags.
    void enter() {
        go("main1");
        go("zoom58");
    }
    // As a drop rule does: the hole plays under the lock (here it ends at once), then its flag.
    void fill(int k) {
        // The lock is taken before the hole moves because reaching frame 2, the hole's last, is
        // what gives input back. The flag follows, so the fourth hole ends before winkhit4 is set.
        game->enablefalse();
        at(hole(k))->gotoAndStop(2);
        game->setFlag(kFlags[k - 1]);
    }
};

TEST(SocketHoles, FilledHolesRestoreEachEndGivesInputBackAndTheLastMovesTheSocketOn) {
    struct Case {
        const char* why;
        kit::SocketHoles row;
        bool playsOn;
    };
    // Both rows move a full socket to "s2". fullStage holds it there, fullPlaysFrom lets it run on
    // to frame 3.
    const Case cases[] = {
        {"flags by stem, full at a stage", {.flagStem = "winkhit", .holes = 4, .fullStage = "s2"}, false},
        {"flags by name, full plays on", {.flags = kFlags, .fullPlaysFrom = "s2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Rig rig(c.row);
        rig.game->setFlag("winkhit1");
        rig.game->setFlag("winkhit3");
        rig.enter();
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(rig.frameOf(hole(k)), k % 2 == 1 ? 2 : 1) << k;
        EXPECT_EQ(rig.frameOf(kSocket), 1);
        EXPECT_FALSE(rig.locked());

        rig.fill(2);
        EXPECT_FALSE(rig.locked()) << "the hole's end gives input back";
        EXPECT_EQ(rig.frameOf(kSocket), 1) << "not full yet";
        rig.fill(4);
        EXPECT_FALSE(rig.locked());
        EXPECT_EQ(rig.at(kSocket)->currentLabel(), "s2");
        // No time has run since the last hole, so both cases still show "s2" and only the playing
        // state tells them apart.
        EXPECT_EQ(rig.at(kSocket)->isPlaying(), c.playsOn);

        rig.enter();
        EXPECT_EQ(rig.frameOf(kSocket), c.playsOn ? 3 : 2) << "entered full: at its stage, or where it played to";
        EXPECT_FALSE(rig.at(kSocket)->isPlaying());
        // gtest evaluates the streamed message only on failure, so front() is not called on an
        // empty list.
        EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
    }
}

TEST(SocketHoles, ASocketWithNoWayOnOnlyRestoresItsHoles) {
    Rig rig({.flagStem = "winkhit", .holes = 4});
    // With all four flags set the socket is full, yet the row names no stage to go to. Hole 5 lies
    // past the row's four and keeps frame 1.
    for (const char* f : kFlags) rig.game->setFlag(f);
    rig.enter();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(rig.frameOf(hole(k)), 2) << k;
    EXPECT_EQ(rig.frameOf(hole(5)), 1);
    EXPECT_EQ(rig.frameOf(kSocket), 1);
}

TEST(SocketHoles, TheDropRuleThatFillsASocketNamesItsHoles) {
    // The stem form leaves holeStem at its default, "i"; the name form gives each hole's flag
    // outright and its own stem, "a".
    static constexpr kit::PieceSocket kByStem{.target = "box", .holes = 3, .flagStem = "hit", .solvedFlag = nullptr};
    static constexpr kit::PieceSocket kByName{.target = "door", .holes = 2, .flagStem = "", .solvedFlag = nullptr,
                                              .holeStem = "a", .holeFlags = {"left_hit", "right_hit"}};
    static constexpr kit::DropRule kRules[] = {
        {.scene = "zoom1", .items = {3}, .target = "box", .socket = &kByStem},
        {.scene = "zoom2", .items = {4, 5}, .target = "door", .socket = &kByName},
    };
    const kit::SocketHoles box = kit::socketHoles(kRules, "box");
    EXPECT_STREQ(box.flagStem, "hit");
    EXPECT_EQ(box.holes, 3);
    EXPECT_STREQ(box.holeStem, "i");
    const kit::SocketHoles door = kit::socketHoles(kRules, "door");
    ASSERT_EQ(door.flags.size(), 2u);
    EXPECT_STREQ(door.flags[1], "right_hit");
    EXPECT_STREQ(door.holeStem, "a");
    EXPECT_TRUE(kit::socketHoles(kRules, "drawer").flags.empty());
    EXPECT_EQ(kit::socketHoles(kRules, "drawer").holes, 0);

    // No rule targets "drawer", so the lookup gives a row with neither flags nor holes, and
    // binding it warns with the socket's name.
    Rig rig(kit::socketHoles(kRules, "drawer"));
    rig.enter();
    ASSERT_FALSE(rig.warnings.empty()) << "a socket with no holes is a table fault";
    EXPECT_NE(rig.warnings.back().find(kSocket), std::string::npos);
}

}  // namespace
}  // namespace wm::test
