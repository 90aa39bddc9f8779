// The one-stroke drawing's logic on a tour of five points: the record of every click must spell
// an accepted tour; the chain ends decide what is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/puzzles/one_stroke.h"

namespace wm::kit {
namespace {

constexpr const char* kTours[] = {"s1s2s3s4s5s1", "s1s5s4s3s2s1"};

// Clicks the points (a "-" forgets the chain ends) and reports the lines drawn and when it solved.
struct Played {
    std::vector<std::string> lines;
    int solvedAt = 0;  // the click that solved it; 0: none
};

Played play(const std::vector<std::string>& clicks) {
    OneStroke s(kTours);
    Played p;
    int n = 0;
    for (const std::string& c : clicks) {
        if (c == "-") {
            s.forgetEnds();
            continue;
        }
        ++n;
        const StrokeClick r = s.click(c);
        if (r.draws) p.lines.push_back(r.from + c);
        if (r.solved && p.solvedAt == 0) p.solvedAt = n;
    }
    return p;
}

TEST(OneStroke, AClosedTourFromTheFirstPointEitherWayRoundSolvesAtItsLastClick) {
    struct Case {
        const char* name;
        std::vector<std::string> clicks;
        int solvedAt;
        size_t lines;
    };
    const Case cases[] = {
        {"forward", {"s1", "s2", "s3", "s4", "s5", "s1"}, 6, 5},
        {"backward", {"s1", "s5", "s4", "s3", "s2", "s1"}, 6, 5},
        {"from another point", {"s2", "s3", "s4", "s5", "s1", "s2"}, 0, 5},
        {"the chain end twice: recorded, nothing drawn", {"s1", "s2", "s2", "s3", "s4", "s5", "s1"}, 0, 5},
        {"an extra click after the tour", {"s1", "s2", "s3", "s4", "s5", "s1", "s2"}, 6, 6},
        // the ends forgotten mid-tour: no line joins s3 and s4, the record still spells the tour
        {"ends forgotten", {"s1", "s2", "s3", "-", "s4", "s5", "s1"}, 6, 4},
    };
    for (const Case& c : cases) {
        const Played p = play(c.clicks);
        EXPECT_EQ(p.solvedAt, c.solvedAt) << c.name;
        EXPECT_EQ(p.lines.size(), c.lines) << c.name;
    }
}

TEST(OneStroke, ALeftRecordNeverMatchesUntilAResetAndAResetForgetsTheChainEnd) {
    OneStroke s(kTours);
    for (const char* c : {"s1", "s3"}) s.click(c);
    for (const char* c : {"s1", "s2", "s3", "s4", "s5"}) EXPECT_FALSE(s.click(c).solved);
    EXPECT_FALSE(s.click("s1").solved);
    s.reset();
    EXPECT_EQ(s.record(), "");
    EXPECT_EQ(s.end(), "");
    EXPECT_FALSE(s.click("s1").draws) << "the first point of a new attempt starts the chain";
    for (const char* c : {"s2", "s3", "s4", "s5"}) s.click(c);
    EXPECT_TRUE(s.click("s1").solved);
}

}  // namespace
}  // namespace wm::kit
