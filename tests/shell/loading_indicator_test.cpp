#include "shell/app_shell/loading_indicator.h"

#include <gtest/gtest.h>

namespace wm::shell {
namespace {

TEST(LoadingIndicator, FramesStayWithinOneToAHundred) {
    struct Case {
        int64_t loaded, total;
        int frame;
        bool full;
    };
    const Case cases[] = {
        {0, 1000, 1, false},   {4, 1000, 1, false},    {5, 1000, 1, false},  {15, 1000, 2, false},
        {505, 1000, 51, false}, {994, 1000, 99, false}, {995, 1000, 100, true}, {1000, 1000, 100, true},
        {0, 0, 1, false},       {10, 0, 1, false},      {10, -1, 1, false},   {2000, 1000, 100, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(indicatorFrame(c.loaded, c.total), c.frame) << c.loaded << "/" << c.total;
        EXPECT_EQ(indicatorFull(c.loaded, c.total), c.full) << c.loaded << "/" << c.total;
    }
}

}  // namespace
}  // namespace wm::shell
