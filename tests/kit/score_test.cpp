#include "kit/screens/score.h"

#include <gtest/gtest.h>

namespace wm::kit {
namespace {

TEST(Score, OneMillionOverSecondsRoundedHalfUp) {
    struct Case {
        int seconds;
        int score;
    };
    const Case cases[] = {
        {600, 1667}, {128, 7813}, {3600, 278}, {1, 1000000}, {3, 333333}, {16, 62500}, {2147483647, 0},
        // no division by zero: a game won before the first tick counts as one second
        {0, 1000000}, {-5, 1000000},
    };
    for (const Case& c : cases) EXPECT_EQ(score(c.seconds), c.score) << c.seconds << " s";
}

}  // namespace
}  // namespace wm::kit
