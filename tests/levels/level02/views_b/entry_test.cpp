// Entering the close views: where the back arrow leads, and what is there to take.
#include <gtest/gtest.h>

#include "tests/levels/level02/views_b/views_rig.h"

namespace wm::levels::level02::test {
namespace {

TEST(ViewsB, EveryViewSetsItsBackArrow) {
    constexpr struct {
        const char* view;
        const char* back;
    } kViews[] = {
        {"zoom23", "main3"}, {"zoom24", "main3"}, {"zoom25", "main3"}, {"zoom26", "main3"}, {"zoom27", "main3"},
        {"zoom28", "main3"}, {"zoom29", "main3"}, {"zoom30", "main2"}, {"zoom31", "main3"}, {"zoom32", "main3"},
        {"zoom33", "main3"}, {"zoom34", "main3"}, {"zoom35", "main3"}, {"zoom36", "main3"}, {"zoom37", "main3"},
        {"zoom38", "main3"}, {"zoom39", "main3"}, {"zoom40", "main3"}, {"zoom41", "main3"}, {"zoom42", "main2"},
        {"zoom43", "main4"}, {"zoom44", "main4"},
    };
    // One rig walks the whole table, each view being entered from the room the last one led back
    // to. zoom31, for one, is entered from main2 and must still lead to main3.
    ViewsRig rig;
    rig.startAt("main3");
    for (const auto& v : kViews) {
        SCOPED_TRACE(v.view);
        rig.go(v.view);
        // Ends the test if the view was not entered, as the checks below would then read another
        // view's state.
        ASSERT_EQ(rig.label(), v.view);
        EXPECT_EQ(rig.g().currentlabel, v.view);
        EXPECT_EQ(rig.g().backFrame, v.back);
        // Uses the arrow as well, so a right backFrame that the arrow ignores would still fail.
        rig.tap("downbtn");
        EXPECT_EQ(rig.label(), v.back);
    }
}

}  // namespace
}  // namespace wm::levels::level02::test
