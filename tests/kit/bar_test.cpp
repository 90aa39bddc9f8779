/*
 * Exercises an InventoryBar by itself, with no clip or game around it: taking items out, closing
 * the gaps, finding free slots and parsing slot names. filled() gives slot k the picture 100 + k,
 * so a picture number still tells where an item started after it has moved. pictures() reads the
 * placed pictures back in slot order for comparison. The removal calls take lastobj by reference
 * and may rewrite it, so the tests pass in a variable of their own.
 */
#include "kit/inventory/bar.h"

#include <gtest/gtest.h>

#include <vector>

namespace wm::kit {
namespace {

// Fills slots 1..n with pictures 100 + k, shown.
InventoryBar filled(int n) {
    InventoryBar bar;
    for (int k = 1; k <= n; ++k) {
        Slot& s = bar.slot(k);
        s.placed = s.visible = true;
        s.frame = 100 + k;
        s.strName = "i" + std::to_string(100 + k);
    }
    return bar;
}

// Free slots are skipped without a trace, so an equal list does not prove that the items are
// packed; the removal test also looks at the slot after the last item.
std::vector<int> pictures(const InventoryBar& bar) {
    std::vector<int> out;
    for (int k = 1; k <= bar.count(); ++k)
        if (bar.slot(k).placed) out.push_back(bar.slot(k).frame);
    return out;
}

TEST(InventoryBar, TakingOutPacksTowardsSlotOne) {
    struct Case {
        int filled;
        int removeSlot;
        std::vector<int> after;
    };
    const Case cases[] = {
        {5, 2, {101, 103, 104, 105}},
        {5, 1, {102, 103, 104, 105}},
        {5, 5, {101, 102, 103, 104}},
        {1, 1, {}},
        {34, 1, {}},   // filled below
        {34, 34, {}},  // the last slot of a full bar
    };
    for (const Case& c : cases) {
        InventoryBar bar = filled(c.filled);
        std::string lastobj;
        ASSERT_TRUE(bar.visiblefalse(100 + c.removeSlot, lastobj));
        std::vector<int> want = c.after;
        // The full-bar rows leave their list empty and it is built here: removing slot 1 expects
        // 102 to 134, which is 33 pictures. The {1, 1} row is really meant to end empty.
        if (c.filled == 34) {
            for (int k = 1; k <= 34; ++k)
                if (k != c.removeSlot) want.push_back(100 + k);
        }
        EXPECT_EQ(pictures(bar), want) << c.filled << " items, removing slot " << c.removeSlot;
        // Slot n + 1 is the one that packing vacated: five items less one gives n = 4, so slot 5
        // must be neither placed nor visible.
        const int n = static_cast<int>(want.size());
        if (n < 34) {
            EXPECT_FALSE(bar.slot(n + 1).placed);
            EXPECT_FALSE(bar.slot(n + 1).visible);
        }
        for (int k = 1; k <= n; ++k) EXPECT_TRUE(bar.slot(k).visible);
    }
}

TEST(InventoryBar, HiddenItemMovedByPackingStaysHiddenAndLastobjFollows) {
    InventoryBar bar = filled(5);
    bar.slot(4).visible = false;  // its close-up is open
    // lastobj names a slot, not a picture: the item in slot 4 has strName "i104". Taking 102 out
    // of slot 2 moves 104 from slot 4 to slot 3, so "i4" has to become "i3".
    std::string lastobj = "i4";
    bar.visiblefalse(102, lastobj);
    EXPECT_EQ(lastobj, "i3");
    EXPECT_FALSE(bar.slot(3).visible);
    EXPECT_EQ(bar.slot(3).frame, 104);
    EXPECT_TRUE(bar.slot(4).visible);
    EXPECT_EQ(bar.slot(4).frame, 105);
}

TEST(InventoryBar, RearrangeStopsAtTwoFreeSlots) {
    InventoryBar bar = filled(6);
    bar.slot(2).placed = false;
    bar.slot(3).placed = false;  // two free in a row: what follows stays
    std::string lastobj;
    bar.rearrange(lastobj);
    EXPECT_EQ(bar.slot(4).frame, 104);
    EXPECT_TRUE(bar.slot(4).placed);
    EXPECT_FALSE(bar.slot(2).placed);
}

TEST(InventoryBar, FreeSlotSearchAndPictureSearch) {
    InventoryBar bar = filled(3);
    EXPECT_EQ(bar.checkEmpyplace(), 4);
    EXPECT_EQ(filled(34).checkEmpyplace(), 0);  // full: no slot, never slot 0
    std::string lastobj;
    EXPECT_FALSE(bar.visiblefalse(999, lastobj));
    EXPECT_EQ(pictures(bar), (std::vector<int>{101, 102, 103}));
    // a freed slot keeps its picture, but the packed item before it is found first
    bar.visiblefalse(103, lastobj);
    EXPECT_EQ(bar.slot(3).frame, 103);
    EXPECT_FALSE(bar.slot(3).placed);
    EXPECT_TRUE(bar.visibletrue(101, lastobj));
}

TEST(InventoryBar, SlotNames) {
    EXPECT_EQ(InventoryBar::slotNumber("i1"), 1);
    EXPECT_EQ(InventoryBar::slotNumber("i34"), 34);
    // 0 can mean "no slot" because slots count from 1. The names cover both ends of the range, a
    // missing number, a wrong letter, a trailing letter and an empty string.
    for (const char* bad : {"i0", "i35", "i", "x3", "i3a", "", "i100"}) EXPECT_EQ(InventoryBar::slotNumber(bad), 0) << bad;
}

}  // namespace
}  // namespace wm::kit
