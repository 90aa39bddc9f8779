// Face-up pairs on three pairs: 1-4, 2-5, 3-6.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kit/puzzles/face_pairs.h"

namespace wm::kit {
namespace {

constexpr TilePair kPairs[] = {{1, 4}, {2, 5}, {3, 6}};

// Plays taps as a clip would: a tile is face up once turned, until a miss turns it back.
struct Board {
    FacePairs pairs{kPairs};
    std::set<int> up;
    FacePress tap(int tile) {
        const FacePress r = pairs.press(tile, up.count(tile) > 0);
        up.insert(tile);
        if (r.kind == FacePress::Missed) {
            up.erase(r.first);
            up.erase(tile);
        }
        return r;
    }
};

TEST(FacePairs, TriesOfTwoTilesFindPairsOrTurnBack) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<FacePress::Kind> kinds;
        int found;
        bool solved;
    };
    using K = FacePress::Kind;
    const Case cases[] = {
        {"a pair", {1, 4}, {K::Opens, K::Matched}, 1, false},
        {"a pair the other way round", {4, 1}, {K::Opens, K::Matched}, 1, false},
        {"a miss", {1, 2}, {K::Opens, K::Missed}, 0, false},
        {"a miss, then the pair", {1, 2, 1, 4}, {K::Opens, K::Missed, K::Opens, K::Matched}, 1, false},
        // the face-up tile tapped again is part of the try, which cannot match then
        {"a face-up tile again", {1, 1, 4}, {K::Opens, K::Opens, K::Missed}, 0, false},
        {"a found tile tapped", {1, 4, 4}, {K::Opens, K::Matched, K::Dropped}, 1, false},
        {"all three pairs", {1, 4, 5, 2, 3, 6}, {K::Opens, K::Matched, K::Opens, K::Matched, K::Opens, K::Matched}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        for (size_t i = 0; i < c.taps.size(); ++i) EXPECT_EQ(b.tap(c.taps[i]).kind, c.kinds[i]) << i;
        EXPECT_EQ(b.pairs.found(), c.found);
        EXPECT_EQ(b.pairs.solved(), c.solved);
    }
}

// While a miss still shows (its tiles face up), a third tap starts the next try: every tile may
// stand face up at once without the puzzle counting as solved, and no tile is left up unpaired.
TEST(FacePairs, ATapWhileAMissShowsStartsTheNextTry) {
    FacePairs pairs{kPairs};
    EXPECT_EQ(pairs.press(1, false).kind, FacePress::Opens);
    EXPECT_EQ(pairs.press(4, false).kind, FacePress::Matched);
    EXPECT_EQ(pairs.press(2, false).kind, FacePress::Opens);
    EXPECT_EQ(pairs.press(3, false).kind, FacePress::Missed);  // 2 and 3 still show
    EXPECT_EQ(pairs.press(5, false).kind, FacePress::Opens);
    EXPECT_EQ(pairs.tries(), 1);
    EXPECT_EQ(pairs.first(), 5);
    EXPECT_EQ(pairs.press(6, false).kind, FacePress::Missed);  // every tile face up, one pair found
    EXPECT_FALSE(pairs.solved());
    // the misses have turned back: the puzzle goes on to its end
    for (int t : {2, 5, 3, 6}) pairs.press(t, false);
    EXPECT_TRUE(pairs.solved());
}

}  // namespace
}  // namespace wm::kit
