/*
 * Checks where a click on a named clip leads in a given level. The table test hands resolveClick
 * the level's dispatchForm, the clip name and a flag lookup, then compares the NavStep that comes
 * back with the row. Because flags arrive through a callable, a plain set of names stands in for
 * game state and no clip or stage is needed. The later tests read the first-pass data of one step
 * and the per-level extras straight from the form.
 */
#include "kit/navigation/dispatcher.h"

#include <gtest/gtest.h>

#include <set>

namespace wm::kit {
namespace {

using Kind = NavStep::Kind;

// The target and zoomRule are compared for Go rows only, so Back, Close and None rows leave them
// at their defaults. A flag that is not listed in a row counts as false.
struct Case {
    int level;
    const char* name;
    std::set<std::string> flags;  // flags that are true
    Kind kind;
    const char* to = "";
    bool zoomRule = false;
};

// One row per rule that differs between the levels, plus the common ones.
const Case kCases[] = {
    // common to all: back, close, rooms
    {1, "downbtn", {}, Kind::Back},
    {8, "closeBtn", {}, Kind::Close},
    {3, "main", {}, Kind::Go, "main"},
    {4, "bmain1", {}, Kind::Go, "main1"},
    {9, "main10", {}, Kind::Go, "main10"},
    // the "zoom" rule: a name with "zoom" in it is its own label, unless it starts with the
    // family's stateful-clip letter
    {1, "zoom14", {}, Kind::Go, "zoom14", true},
    {1, "xxzoomyy", {}, Kind::Go, "xxzoomyy", true},
    {1, "fzoom64_gate", {}, Kind::None},
    {1, "f", {}, Kind::None},
    {3, "fzoom3", {}, Kind::Go, "fzoom3", true},
    {3, "mzoom3", {}, Kind::None},
    {1, "mzoom3", {}, Kind::Go, "mzoom3", true},
    // second ways in, per level
    {1, "dzoom20", {}, Kind::Go, "zoom20"},
    {12, "dzoom63", {}, Kind::Go, "zoom63"},
    {2, "dmain3", {}, Kind::Go, "main3"},
    {1, "dmain3", {}, Kind::None},
    {5, "bmain5", {}, Kind::Go, "main5"},
    {5, "dzoom16", {}, Kind::Go, "zoom16"},
    {8, "main1A", {}, Kind::Go, "main1"},
    {1, "main1A", {}, Kind::None},
    {3, "main11", {}, Kind::None},
    {1, "main12", {}, Kind::Go, "main12"},
    {9, "main12", {}, Kind::None},
    // gates
    {1, "bmain7", {}, Kind::None},
    {1, "bmain7", {"bookcardclick_card"}, Kind::Go, "main7"},
    {11, "bmain7", {}, Kind::Go, "main7"},
    {12, "bmain7", {"bookcardclick_card"}, Kind::None},
    {2, "bmain7", {}, Kind::None},
    {9, "zoom44", {}, Kind::None},
    {9, "zoom44", {"i53_hit"}, Kind::Go, "zoom44", true},
    {9, "zoom8", {"i2_hit", "i3_hit", "i4_hit"}, Kind::Go, "zoom8", true},
    {9, "zoom8", {"i2_hit", "i3_hit", "i4_hit", "i5_hit"}, Kind::None},
    {11, "main2", {}, Kind::None},
    {11, "main2", {"tire_solved"}, Kind::Go, "main2"},
    {11, "zoom52", {"puzzlesolved46"}, Kind::None},
    {11, "zoom6", {}, Kind::Go, "zoom6", true},
    {11, "zoom74", {"s2"}, Kind::None},
    {11, "zoom76", {"s2"}, Kind::Go, "zoom76", true},
    {1, "", {}, Kind::None},
    {1, "i3", {}, Kind::None},
};

TEST(Dispatcher, EveryLevelsNamesAndGates) {
    for (const Case& c : kCases) {
        // Gates work in both directions. In level 9 "zoom44" stays shut until i53_hit is set,
        // while "zoom8" still opens with three of its four flags and yields None once i5_hit joins
        // them.
        const NavStep s = resolveClick(dispatchForm(c.level), c.name,
                                       [&](const std::string& f) { return c.flags.count(f) > 0; });
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " name \"" + c.name + "\"");
        EXPECT_EQ(s.kind, c.kind);
        if (c.kind == Kind::Go) {
            EXPECT_EQ(s.to, c.to);
            // Containing "zoom" is not enough for zoomRule: in level 1 "dzoom20" goes to "zoom20"
            // as a second way in, with the rule false, while "zoom14" is its own label and has it
            // true.
            EXPECT_EQ(s.zoomRule, c.zoomRule);
        }
    }
}

TEST(Dispatcher, FirstPassOfLevel1sBookWay) {
    // Answering true to every flag opens the bookcardclick_card gate. It also makes flat_clk true,
    // and firstPass is still expected, so a set flat_clk does not suppress it here.
    const NavStep s = resolveClick(dispatchForm(1), "bmain7", [](const std::string&) { return true; });
    // This has to be an ASSERT, as the next lines dereference the pointer.
    ASSERT_NE(s.firstPass, nullptr);
    EXPECT_STREQ(s.firstPass->flag, "flat_clk");
    EXPECT_EQ(s.firstPass->item, 27);
}

TEST(Dispatcher, ExtraStepsByLevel) {
    EXPECT_EQ(dispatchForm(9).backHook, BackHook::ResetFun1);
    EXPECT_EQ(dispatchForm(7).backHook, BackHook::ResetFun2);
    EXPECT_EQ(dispatchForm(4).backHook, BackHook::ClearTapSequence);
    EXPECT_TRUE(dispatchForm(9).fadeAfterZoomMove);
    EXPECT_FALSE(dispatchForm(3).fadeAfterZoomMove);
    EXPECT_TRUE(dispatchForm(8).fadeAfterMove);
    EXPECT_TRUE(dispatchForm(5).waterfallAfterZoomMove);
    EXPECT_STREQ(dispatchForm(11).backItemFlag, "obj67_taken");
    // Each form must carry the number it was asked for, which catches an entry that is missing or
    // out of order among levels 1 to 12.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(dispatchForm(n).level, n);
}

}  // namespace
}  // namespace wm::kit
