// Level 2's puzzle tables can be solved: every goal is reachable from its start by the puzzle's
// own moves, and where the design names a shortest solution, that is the shortest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <queue>
#include <set>
#include <unordered_map>
#include <vector>

#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {
namespace {

using Layout = std::vector<int>;

// A layout packed three bits a place: the puzzles here have at most 17 places, pictures below 8.
std::uint64_t key(const Layout& l) {
    // The first entry ends up in the highest bits, so {0, 2, 1} packs to 2 * 8 + 1 = 17. Seventeen
    // places and the unused entry 0 take 54 of the 64 bits. A picture of 8 or more would lose its
    // upper bits, and different layouts would then share a key.
    std::uint64_t k = 0;
    for (int v : l) k = k << 3 | static_cast<std::uint64_t>(v & 7);
    return k;
}

// Undoes key() from the last entry back, since the last one sits in the lowest bits: 17 with size
// 3 gives 1, then 2, then 0. The size must be passed in because leading zeros leave no trace in
// the number.
Layout unkey(std::uint64_t k, size_t size) {
    Layout l(size);
    for (size_t i = size; i-- > 0; k >>= 3) l[i] = static_cast<int>(k & 7);
    return l;
}

// Breadth-first search over layouts; -1 when the goal cannot be reached. moves(at, visit) calls
// visit once for each layout one move away.
template <class Moves, class Done>
int fewestMoves(const Layout& start, Moves moves, Done done) {
    // Holds the distance of each layout found so far and doubles as the visited set.
    std::unordered_map<std::uint64_t, int> dist{{key(start), 0}};
    dist.reserve(1 << 18);
    std::queue<std::uint64_t> open;
    open.push(key(start));
    while (!open.empty()) {
        const std::uint64_t k = open.front();
        open.pop();
        // A copy of its own, so that moves may swap entries in place and undo them afterwards.
        Layout at = unkey(k, start.size());
        const int d = dist[k];
        // Layouts leave the queue in order of distance, so the first one that is done has the
        // fewest moves. A start that is already done gives 0.
        if (done(at)) return d;
        moves(at, [&](const Layout& next) {
            // emplace refuses a layout that is already known, so each is queued once with its
            // smallest distance, and the search ends even though moves can be undone.
            if (dist.emplace(key(next), d + 1).second) open.push(key(next));
        });
    }
    return -1;
}

Layout layout(std::span<const int> pictures) { return Layout(pictures.begin(), pictures.end()); }

// Starts at 1 because the tables count places from 1; entry 0 is no place.
std::map<int, int> pictureCounts(std::span<const int> pictures) {
    std::map<int, int> n;
    for (size_t k = 1; k < pictures.size(); ++k) ++n[pictures[k]];
    return n;
}

TEST(Level02Puzzles, RingPuzzleTurnsReachEveryPlaceAndKeepThePictures) {
    const auto start = puzz6array(), goal = final_array();
    ASSERT_EQ(start.size(), goal.size());
    const int places = static_cast<int>(start.size()) - 1;
    std::set<int> turned;
    int ring = 0;
    for (std::span<const int> r : puzz6Rings()) {
        ++ring;
        for (int p : r) {
            EXPECT_TRUE(p >= 1 && p <= places) << "n" << ring << ": " << p;
            turned.insert(p);
        }
    }
    // With each place checked to lie in 1 to places, an equal count means that none is missing.
    // Places shared by two rings count once in the set.
    EXPECT_EQ(static_cast<int>(turned.size()), places) << "a place no ring turns keeps its start picture";
    // A turn only moves pictures round, so start and goal must hold the same pictures.
    EXPECT_EQ(pictureCounts(start), pictureCounts(goal));
}

TEST(Level02Puzzles, SlidingTilesNeighboursAreMutual) {
    const auto n = cArr2();
    const int cells = static_cast<int>(n.size()) - 1;
    // The search below indexes both tables by the same place number, so they must be equally long.
    ASSERT_EQ(static_cast<int>(frmArr2().size()), cells + 1);
    auto lists = [&](int a, int b) { return std::find(n[a].begin(), n[a].end(), b) != n[a].end(); };
    for (int a = 1; a <= cells; ++a)
        for (int b : n[a]) {
            if (b == 0) continue;
            // Stops the test here because lists(b, a) would index outside the table with a bad b.
            ASSERT_TRUE(b >= 1 && b <= cells && b != a) << a << ": " << b;
            EXPECT_TRUE(lists(b, a)) << a << " lists " << b << " but not the other way";
        }
}

TEST(Level02Puzzles, SlidingTilesReachTheGoalIn38MovesAtTheLeast) {
    const auto n = cArr2();
    const Layout goal = layout(puzz11Goal());
    // Picture 1 is the empty place. Each move trades a tile with it, shows the result to visit and
    // trades back, so that the next tile is tried from the same layout. The undo loses nothing,
    // since visit packs the layout into a key at once.
    auto moves = [&](Layout& at, auto visit) {
        for (size_t tile = 1; tile < at.size(); ++tile) {
            if (at[tile] == 1) continue;
            for (int e : n[tile]) {
                if (e == 0) break;
                if (at[e] != 1) continue;
                std::swap(at[tile], at[e]);
                visit(at);
                std::swap(at[tile], at[e]);
                break;  // the first empty neighbour is the one the tile moves to
            }
        }
    };
    // The comparison covers entry 0 too. No move touches it, so start and goal must agree there.
    // The test fails on a shorter way as well as on a longer one.
    EXPECT_EQ(fewestMoves(layout(frmArr2()), moves, [&](const Layout& at) { return at == goal; }), 38);
}

TEST(Level02Puzzles, TileSwapAtZoom19CanBeSolved) {
    const auto swaps = puzz19adjarr();
    auto moves = [&](Layout& at, auto visit) {
        for (size_t first = 1; first < at.size(); ++first) {
            if (at[first] == 1) continue;  // an empty place cannot start a swap
            // The second place may be empty or hold a piece; only the list of the first place
            // decides. Lists need not be mutual here, unlike those of the sliding tiles.
            for (int second : swaps[first]) {
                if (second == 0) break;
                std::swap(at[first], at[second]);
                visit(at);
                std::swap(at[first], at[second]);
            }
        }
    };
    // A 0 in the goal leaves that place free to hold anything, so several layouts can count as
    // solved.
    auto done = [](const Layout& at) {
        const auto goal = puzz19Goal();
        for (size_t p = 1; p < goal.size(); ++p)
            if (goal[p] != 0 && at[p] != goal[p]) return false;
        return true;
    };
    ASSERT_EQ(swaps.size(), puzz19arr1().size());
    // Above 0 rules out both -1, no solution, and 0, a start that is solved before the first swap.
    EXPECT_GT(fewestMoves(layout(puzz19arr1()), moves, done), 0);
}

TEST(Level02Puzzles, TokenPathShortestWayIsTheDesignsFourteenPresses) {
    const auto adj = puzz43adj();
    const auto start = puzz43array1();
    ASSERT_EQ(adj.size(), start.size());
    // Picture 2 is the token. Were it absent, find would give the table's size, which the check
    // for cell 1 turns away.
    const int startCell = static_cast<int>(std::find(start.begin(), start.end(), 2) - start.begin());
    ASSERT_EQ(startCell, 1);
    auto moves = [&](Layout& at, auto visit) {
        const int token = static_cast<int>(std::find(at.begin(), at.end(), 2) - at.begin());
        for (int to : adj[token]) {
            // A 0 is skipped and does not end the row: the position in the row is the button's
            // number, so a dead button can stand before a live one. The token enters only cells
            // that show 1.
            if (to == 0 || at[to] != 1) continue;
            std::swap(at[token], at[to]);
            visit(at);
            std::swap(at[token], at[to]);
        }
    };
    auto done = [](const Layout& at) { return at[kPuzz43GoalCell] == 2; };
    EXPECT_EQ(fewestMoves(layout(start), moves, done), 14);

    // Follows the design's own presses through the neighbour table. Buttons count from 1 and row
    // entries from 0, so s2 on cell 1 reads adj[1][1].
    int cell = startCell;
    for (int button : {2, 4, 2, 2, 2, 4, 4, 4, 1, 1, 3, 1, 1, 4}) {
        const int to = adj[cell][button - 1];
        ASSERT_NE(to, 0) << "s" << button << " on cell " << cell << " goes nowhere";
        cell = to;
    }
    EXPECT_EQ(cell, kPuzz43GoalCell);
    EXPECT_EQ(adj[1][0], 0) << "s1 on cell 1 moves nothing";
}

TEST(Level02Puzzles, TileSwapAtZoom59HoldsEveryPictureOnce) {
    for (std::span<const int> tiles : {puzz59arr1(), puzz59Solved()}) {
        // Sorted without entry 0, n tiles must read 1, 2, 3 up to n. A picture held twice, as in
        // 1, 2, 2, shows up as a mismatch.
        Layout sorted(tiles.begin() + 1, tiles.end());
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < static_cast<int>(sorted.size()); ++k) EXPECT_EQ(sorted[k], k + 1);
    }
    EXPECT_EQ(puzz59arr1().size(), puzz59Solved().size());
}

}  // namespace
}  // namespace wm::levels::level02
