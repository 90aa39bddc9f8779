/*
 * Decides moves and goals for three puzzles from the layout passed in and the shared tables.
 * Nothing is remembered between calls: the caller keeps the layout and the cell last vacated, and
 * only turnRing writes to its argument.
 */
#include "levels/level03/tables/puzzles/puzzle_logic.h"

#include "levels/level03/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level03 {

namespace {

bool listed(const Neighbours& list, int n) {
    for (int m : list) {
        if (m == 0) break;
        if (m == n) return true;
    }
    return false;
}

// Entry 0 is skipped, so ten places need eleven entries; a shorter layout counts as unsolved. The
// goal's length isn't checked and must cover the same places.
bool sameAs(std::span<const int> pictures, std::span<const int> goal, int places) {
    if (static_cast<int>(pictures.size()) <= places) return false;
    for (int k = 1; k <= places; ++k)
        if (pictures[k] != goal[k]) return false;
    return true;
}

}  // namespace

bool tilesSwap(int a, int b) {
    if (a < 1 || a > kSwapTiles || b < 1 || b > kSwapTiles || a == b) return false;
    return listed(adjarr2()[a], b);
}

bool tilesSolved(std::span<const int> pictures) { return sameAs(pictures, final_array2(), kSwapTiles); }

int slideTarget(std::span<const int> frames, int cell, int lastVacated) {
    if (cell < 1 || cell > kSlideCells || static_cast<int>(frames.size()) <= kSlideCells) return 0;
    if (frames[cell] == kSlideEmpty) return 0;
    int empties = 0, onlyEmpty = 0;
    for (int n : adjz50()[cell]) {
        if (n == 0) break;
        if (frames[n] != kSlideEmpty) continue;
        if (n != lastVacated) return n;
        // Only lastVacated gets here. If 2 and 7 are both empty and 7 was just left, 2 is returned
        // above; with 7 alone empty, the count is 1 and 7 is returned.
        ++empties;
        onlyEmpty = n;
    }
    // no other empty neighbour: the cell just left takes it back
    return empties == 1 ? onlyEmpty : 0;
}

bool slideSolved(std::span<const int> frames) { return sameAs(frames, final_array7(), kSlideCells); }

void turnRing(std::span<int> pictures, int ring) {
    if (ring < 0 || ring > 1 || static_cast<int>(pictures.size()) <= kRingPlaces) return;
    const auto& places = ringPlaces()[ring];
    const int lastPicture = pictures[places.back()];
    // Runs backwards so that each picture is read before its place is overwritten: 1 2 3 ... 8
    // becomes 8 1 2 ... 7.
    for (size_t i = places.size() - 1; i > 0; --i) pictures[places[i]] = pictures[places[i - 1]];
    pictures[places[0]] = lastPicture;
}

int pipeIndexAt(int place) {
    const auto all = pipes();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].ringPlace == place || all[i].outerPlace == place) return static_cast<int>(i);
    return -1;
}

// Works from either end: 1 gives 17 and 17 gives 1.
int pipeOtherEnd(int place) {
    const int i = pipeIndexAt(place);
    if (i < 0) return 0;
    const Pipe& p = pipes()[i];
    return p.ringPlace == place ? p.outerPlace : p.ringPlace;
}

bool ringsSolved(std::span<const int> pictures) {
    if (static_cast<int>(pictures.size()) <= kRingPlaces) return false;
    // Ring places are ignored, so leftover pictures there may lie in any order.
    for (const Pipe& p : pipes())
        if (pictures[p.outerPlace] != p.goal) return false;
    return true;
}

}  // namespace wm::levels::level03
