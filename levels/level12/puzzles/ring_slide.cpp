#include "levels/level12/puzzles/ring_slide.h"

namespace wm::levels::level12 {

namespace {

// cArr: outer tile k is next to middle tile k + 8, which is next to inner tile k + 16; every inner
// tile is next to the centre, 25. Each list is in the order a press tests it.
constexpr std::array<std::array<int, 8>, RingSlide::kTiles + 1> kNeighbours = {{
    {},
    {2, 8, 9}, {1, 3, 10}, {2, 4, 11}, {3, 5, 12}, {4, 6, 13}, {5, 7, 14}, {6, 8, 15}, {7, 1, 16},
    {16, 10, 17, 1}, {9, 11, 18, 2}, {10, 12, 19, 3}, {11, 13, 20, 4},
    {12, 14, 21, 5}, {13, 15, 22, 6}, {14, 16, 23, 7}, {15, 9, 24, 8},
    {9, 18, 25, 24}, {10, 19, 25, 17}, {11, 20, 25, 18}, {12, 21, 25, 19},
    {13, 22, 25, 20}, {14, 23, 25, 21}, {15, 24, 25, 22}, {16, 17, 25, 23},
    {17, 18, 19, 20, 21, 22, 23, 24},
}};
constexpr std::array<int, RingSlide::kTiles + 1> kCounts = {0, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4,
                                                            4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 8};

// frmArr: eight tiles of each picture, the gap in the centre.
constexpr std::array<int, RingSlide::kTiles + 1> kStart = {
    0, 2, 1, 1, 1, 3, 1, 1, 1,  // outer
    2, 3, 2, 3, 1, 3, 2, 3,     // middle
    1, 2, 3, 2, 3, 3, 2, 2,     // inner
    RingSlide::kGap,            // centre
};

bool isTile(int t) { return t >= 1 && t <= RingSlide::kTiles; }

}  // namespace

RingSlide::RingSlide() : pictures_(kStart) {}

std::span<const int> RingSlide::neighbours(int tile) {
    if (!isTile(tile)) return {};
    return std::span<const int>(kNeighbours[tile].data(), kCounts[tile]);
}

std::span<const int> RingSlide::startPictures() { return kStart; }

int RingSlide::picture(int tile) const { return isTile(tile) ? pictures_[tile] : 0; }

int RingSlide::gapNextTo(int tile) const {
    if (!isTile(tile) || pictures_[tile] == kGap) return 0;
    for (int n : neighbours(tile))
        if (pictures_[n] == kGap) return n;
    return 0;
}

bool RingSlide::press(int tile) {
    const int gap = gapNextTo(tile);
    if (!gap) return false;
    pictures_[gap] = pictures_[tile];
    pictures_[tile] = kGap;
    return true;
}

bool RingSlide::solved() const {
    for (int t = 1; t <= kTiles; ++t) {
        const int want = t == kTiles ? kGap : (t - 1) / 8 + 1;
        if (pictures_[t] != want) return false;
    }
    return true;
}

}  // namespace wm::levels::level12
