// The shuffle memory as logic: cards with faces, pairs to be found in a fixed order, and after
// every attempt the faces shuffled by fixed passes. Found pairs and the next one to find last for
// the game; a new game forgets them.
#pragma once

#include <span>
#include <vector>

namespace wm::kit {

// Lists index cards from 1 ([0] unused).
struct MemoryTable {
    std::span<const int> faces;                     // start face by card
    std::span<const int> order;                     // [1..]: the face of the first pair, the second ...
    std::span<const std::span<const int>> passes;   // each: card k moves to the place of card m[k]
};

class ShuffleMemory {
public:
    explicit ShuffleMemory(const MemoryTable& table) : table_(table) { newGame(); }

    void newGame();    // no pair found, the first to find next
    void dealFaces();  // every card back to its start face (each showing of the cards)
    int cards() const { return static_cast<int>(faces_.size()) - 1; }
    int face(int card) const;  // 0 for a card off the table
    int pairs() const { return static_cast<int>(table_.order.size()) - 1; }
    int next() const { return next_; }  // the index of the pair to find next; pairs() + 1: all found
    bool found(int face) const;
    bool solved() const { return next_ > pairs(); }

    // Two cards turned over: counts when they are two cards of one face, pairs count (gate) and
    // the face is the one due next. True when it counted.
    bool attempt(int first, int second, bool gate);
    // One shuffle pass: card m[k] takes the face card k had.
    void shuffle(std::span<const int> pass);

private:
    MemoryTable table_;
    std::vector<int> faces_;
    std::vector<int> found_;
    int next_ = 1;
};

}  // namespace wm::kit
