// The ring puzzle of "zoom34": 34 tiles on two rings that share tiles 14 and 18, each tile showing
// picture 1 or 2. A turn moves every picture of a ring one place on in ring order.
#pragma once

#include <array>
#include <span>

namespace wm::levels::level01 {

class RingPuzzle {
public:
    static constexpr int kTiles = 34;

    RingPuzzle() { reset(); }

    void reset();                  // the start picture, frmArr
    int picture(int tile) const;   // 1 or 2; 0 for a tile number outside 1..34
    void turn(int id);             // ring button id 1 or 2; any other id turns nothing
    bool solved() const;           // every tile on its final_array picture

    // The tiles of ring id in ring order (arrWheel0 for id 1, arrWheel1 for id 2); empty otherwise.
    static std::span<const int> ring(int id);

private:
    std::array<int, kTiles + 1> pictures_{};
};

}  // namespace wm::levels::level01
