// Face-up pairs as logic: numbered tiles turned face up two at a time; two that are a pair stay up,
// any other two are a miss and turn back. A try ends with its second tile turned, so a tap while a
// miss is still showing starts the next try. A face-up tile tapped again turns nothing but is part
// of the try, which then cannot match. Solved once every pair is found.
#pragma once

#include <array>
#include <span>
#include <string>

namespace wm::kit {

using TilePair = std::array<int, 2>;

struct FacePress {
    enum Kind {
        Opens,    // the first tile of a try
        Matched,  // first and this tile are a pair: both stay up
        Missed,   // first and this tile are not: both turn back
        Dropped,  // the try counted no new tile, or turned up no pair: it starts again
    } kind = Opens;
    int first = 0;  // the try's first tile (Matched, Missed)
};

class FacePairs {
public:
    explicit FacePairs(std::span<const TilePair> pairs) : pairs_(pairs) {}

    FacePress press(int tile, bool faceUp);  // faceUp: the tile showed its face before the tap
    void reset();
    bool isPair(int a, int b) const;
    bool solved() const { return found_ == static_cast<int>(pairs_.size()); }
    int found() const { return found_; }
    int tries() const { return tries_; }  // new tiles turned in this try
    int first() const { return first_; }

private:
    std::span<const TilePair> pairs_;
    int tries_ = 0, found_ = 0, first_ = 0;
    std::string text_;  // the try's taps, joined
};

}  // namespace wm::kit
