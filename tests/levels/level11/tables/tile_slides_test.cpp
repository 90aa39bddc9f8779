// The store's two tile slides on the kit's sliding tiles: every link goes both ways, the ten-tile
// slide is solvable in 18 moves from its start, and a tap that cannot move changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <vector>

#include "levels/level11/tables/tile_slides.h"

namespace wm::levels::level11 {
namespace {

// The fewest moves from the start to a solved board (-1: none within the search).
int fewestMoves(const kit::SlideTable& table, int limit) {
    kit::SlidingTiles start(table);
    auto key = [](const kit::SlidingTiles& t) {
        std::vector<int> k;
        for (int p = 1; p <= t.places(); ++p) k.push_back(t.picture(p));
        return k;
    };
    std::map<std::vector<int>, int> seen{{key(start), 0}};
    std::queue<kit::SlidingTiles> todo;
    todo.push(start);
    while (!todo.empty()) {
        kit::SlidingTiles t = todo.front();
        todo.pop();
        const int d = seen[key(t)];
        if (t.solved()) return d;
        if (d >= limit) continue;
        for (int p = 1; p <= t.places(); ++p) {
            kit::SlidingTiles n = t;
            if (!n.move(p)) continue;
            if (seen.emplace(key(n), d + 1).second) todo.push(n);
        }
    }
    return -1;
}

TEST(Level11TileSlides, EveryLinkGoesBothWays) {
    for (const kit::SlideTable* t : {&slideZoom63(), &slideZoom67()}) {
        const kit::SlidingTiles tiles(*t);
        for (int a = 1; a <= tiles.places(); ++a)
            for (int b = 1; b <= tiles.places(); ++b) {
                EXPECT_EQ(tiles.linked(a, b), tiles.linked(b, a)) << a << " " << b;
            }
    }
}

TEST(Level11TileSlides, TheTenTileSlideTakesEighteenMoves) { EXPECT_EQ(fewestMoves(slideZoom67(), 30), 18); }

TEST(Level11TileSlides, ATapThatCannotMoveChangesNothing) {
    kit::SlidingTiles t(slideZoom67());
    EXPECT_FALSE(t.move(1)) << "the empty place";
    EXPECT_FALSE(t.move(10)) << "no empty neighbour";
    EXPECT_TRUE(t.move(3));
    EXPECT_EQ(t.picture(1), 3);
    kit::SlidingTiles nine(slideZoom63());
    EXPECT_FALSE(nine.linked(9, 10));
}

}  // namespace
}  // namespace wm::levels::level11
