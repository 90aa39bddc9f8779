// The step-dial rules: the dial step and the answer test.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/step_dials.h"

namespace wm::kit {
namespace {

// Checks how a dial's frame advances and when a row of dials counts as solved. Index 0 of the
// answer is filler, so dials 1 and 2 must show frames 2 and 3.
constexpr StepButton kButtons[] = {{"A1", {1, 2}}, {"A2", {2}}};
constexpr int kAnswer[] = {0, 2, 3};
constexpr StepDialTable kTable{kButtons, kAnswer};

TEST(StepDials, ADialRestsOnAllButItsLastFrameAndComesBackToOne) {
    struct Case {
        int frame, frames, next;
    };
    // Of five frames, 4 goes to 1, skipping 5; a dial of two frames therefore stays on 1.
    const Case cases[] = {{1, 5, 2}, {3, 5, 4}, {4, 5, 1}, {5, 5, 1}, {1, 2, 1}, {1, 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(nextDialFrame(c.frame, c.frames), c.next) << c.frame << " of " << c.frames;
}

TEST(StepDials, SolvedWhenEveryDialShowsItsAnswer) {
    EXPECT_TRUE(dialsShowAnswer(kTable, std::vector<int>{0, 2, 3}));
    EXPECT_FALSE(dialsShowAnswer(kTable, std::vector<int>{0, 2, 2}));
    EXPECT_FALSE(dialsShowAnswer(kTable, std::vector<int>{0, 2})) << "a dial missing";
}

}  // namespace
}  // namespace wm::kit
