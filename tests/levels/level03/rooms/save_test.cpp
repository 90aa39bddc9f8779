// What level 3 keeps in "QZ_pref3.conf": the bar as packed, and nothing of a finished game.
#include <gtest/gtest.h>

#include "levels/level03/rooms/rooms_needs.h"
#include "tests/levels/level03/rig/shop_rig.h"

namespace wm::levels::level03::test {
namespace {

const Group kRooms{roomSceneNeeds(), {}};

// An item taken out of slot 34 of a full bar is written at once, as packing a bar with a gap
// anywhere else is: a Continue after it never brings the item back.
TEST(Level03Save, AnItemLeavingTheLastSlotOfAFullBarStaysGoneAfterContinue) {
    std::vector<int> items;
    for (int p = 1; p <= 34; ++p) items.push_back(p);
    ShopRig r(kRooms);
    r.startAt("main2", {}, items);
    r.g().visiblefalse(34);
    EXPECT_FALSE(r.inBar(34));
    r.g().storeData();
    const rt::amf::Value slot34 = r.readSave().get("inven34");
    ASSERT_TRUE(slot34.isArray());
    EXPECT_EQ(slot34.size(), 0u);
}

TEST(Level03Save, TheCongratulationScreenLeavesNoContinue) {
    ShopRig r(kRooms);
    r.continueAt("main7", {"puz1_Corrected"}, {3});
    r.run(1000);
    ASSERT_EQ(r.label(), "cong");
    EXPECT_FALSE(r.flag("puz1_Corrected"));
    EXPECT_FALSE(r.readSave().get("saved").isString());
}

}  // namespace
}  // namespace wm::levels::level03::test
