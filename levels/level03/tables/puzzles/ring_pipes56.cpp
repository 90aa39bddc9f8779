/*
 * Fixed data of the ring puzzle, handed out as views of static arrays that stay valid throughout.
 */
#include "levels/level03/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level03 {

namespace {

constexpr int kStart[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9};

constexpr std::array<int, 8> kRings[] = {
    {1, 2, 3, 4, 5, 6, 7, 8},
    {9, 10, 11, 12, 13, 14, 15, 16},
};

// Goals 5 and 6 each occur twice, which the start layout allows: it holds every picture once per
// ring.
constexpr Pipe kPipes[] = {
    {"way1", 1, 17, 5}, {"way2", 9, 18, 1}, {"way3", 11, 19, 5},
    {"way4", 13, 20, 6}, {"way5", 5, 21, 6}, {"way6", 7, 22, 3},
};

}  // namespace

std::span<const int> array4() { return kStart; }
std::span<const std::array<int, 8>> ringPlaces() { return kRings; }
std::span<const Pipe> pipes() { return kPipes; }

}  // namespace wm::levels::level03
