/*
 * Keeps two discs of twelve places, four arms of three, and changes them by three moves: a slide
 * along an arm, a turn of a whole disc, and a transfer between discs. A transfer takes two calls:
 * transfer() lifts the piece and notes where it goes, land() sets it down. In between the piece is
 * on neither disc.
 */
#include "levels/level12/puzzles/twin_discs.h"

namespace wm::levels::level12 {

namespace {

constexpr int E = TwinDiscs::kEmpty;

// radj: the middle place of an arm touches both its ends, an end only its middle.
constexpr std::array<std::array<int, 2>, TwinDiscs::kPlaces + 1> kAdj = {{
    {}, {2}, {1, 3}, {2}, {5}, {4, 6}, {5}, {8}, {7, 9}, {8}, {11}, {10, 12}, {11},
}};

constexpr std::array<int, TwinDiscs::kPlaces + 1> kFirst1 = {0, 2, 3, 4, E, E, E, E, 1, 1, 1, 1, 1};
constexpr std::array<int, TwinDiscs::kPlaces + 1> kFirst2 = {0, 5, 6, 7, E, E, E, E, 1, 1, 1, 1, 1};

using GoalPlace = TwinDiscs::GoalPlace;
// Disc 1 starts with pictures 2 to 4 and must end with 5 to 7, so all six pieces have to cross
// over.
constexpr GoalPlace kGoal[] = {{1, 1, 6}, {1, 3, 5}, {1, 10, 7}, {2, 1, 4}, {2, 3, 3}, {2, 6, 2}};

bool isPlace(int p) { return p >= 1 && p <= TwinDiscs::kPlaces; }
bool isDisc(int d) { return d == 1 || d == 2; }

}  // namespace

TwinDiscs::TwinDiscs() { restart(); }

void TwinDiscs::restart() {
    discs_[1] = kFirst1;
    discs_[2] = kFirst2;
    landDisc_ = landPlace_ = carried_ = 0;
}

std::span<const int> TwinDiscs::neighbours(int place) {
    if (!isPlace(place)) return {};
    // Middles are 2, 5, 8 and 11; an end's second entry is a filler 0 that the span must leave
    // out.
    return std::span<const int>(kAdj[place].data(), place % 3 == 2 ? 2 : 1);
}

std::span<const TwinDiscs::GoalPlace> TwinDiscs::goal() { return kGoal; }

std::span<const int> TwinDiscs::startPictures(int disc) {
    if (disc == 1) return kFirst1;
    if (disc == 2) return kFirst2;
    return {};
}

int TwinDiscs::picture(int disc, int place) const {
    return isDisc(disc) && isPlace(place) ? discs_[disc][place] : 0;
}

bool TwinDiscs::slide(int disc, int place) {
    if (!isDisc(disc) || !isPlace(place)) return false;
    auto& d = discs_[disc];
    if (d[place] == kEmpty) return false;
    int fallback = 0;
    for (int n : neighbours(place)) {
        if (d[n] != kEmpty) continue;
        // A piece slid from 1 to 2 leaves "a1" here, so its next slide tries 3 first and returns
        // to 1 only if 3 is taken.
        if ("a" + std::to_string(n) == tempname_) {
            if (!fallback) fallback = n;
            continue;
        }
        d[n] = d[place];
        d[place] = kEmpty;
        tempname_ = "a" + std::to_string(place);
        return true;
    }
    if (!fallback) return false;
    // the only empty neighbour is the place the piece came from: it goes back all the same
    d[fallback] = d[place];
    d[place] = kEmpty;
    return true;
}

void TwinDiscs::turn(int disc) {
    if (!isDisc(disc)) return;
    const auto before = discs_[disc];
    // Each picture moves on one arm: 1 to 4, and 10 wraps to 1. Reading from the copy keeps places
    // already written from being carried along.
    for (int k = 1; k <= kPlaces; ++k) discs_[disc][(k + 2) % kPlaces + 1] = before[k];
}

TwinDiscs::Transfer TwinDiscs::transfer() {
    int& one = discs_[1][kTransfer1];
    int& two = discs_[2][kTransfer2];
    // Exactly one of the two places must be empty; with both full or both empty nothing moves.
    if ((one == kEmpty) == (two == kEmpty)) return Transfer::None;
    if (one == kEmpty) {
        carried_ = two;
        two = kEmpty;
        landDisc_ = 1;
        landPlace_ = kTransfer1;
        return Transfer::ToDisc1;
    }
    carried_ = one;
    one = kEmpty;
    landDisc_ = 2;
    landPlace_ = kTransfer2;
    return Transfer::ToDisc2;
}

void TwinDiscs::land() {
    // With no transfer pending landDisc_ is 0 and nothing is written.
    if (landDisc_) discs_[landDisc_][landPlace_] = carried_;
    landDisc_ = landPlace_ = carried_ = 0;
}

bool TwinDiscs::solved(bool clueSeen) const {
    if (!clueSeen) return false;
    // Only the six goal places count; the others may show anything.
    for (const GoalPlace& g : kGoal)
        if (discs_[g.disc][g.place] != g.picture) return false;
    return true;
}

}  // namespace wm::levels::level12
