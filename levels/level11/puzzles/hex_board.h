// The hex board of "zoom34" (puzzle_clip1): a piece is chosen, then an empty cell; a cell next to
// the piece takes it (both glide, shrink, and trade pictures at home), any other is refused with a
// shrink. The right layout solves the board once the smashed paper's clue was seen. Every entry
// starts again from the start layout; only the solved and taken flags are kept.
#pragma once

#include <functional>
#include <vector>

#include "kit/puzzles/sliding_tiles.h"
#include "runtime/display/clip.h"

namespace wm::kit {
class PuzzleHost;
}

namespace wm::levels::level11 {

class HexBoard {
public:
    explicit HexBoard(kit::PuzzleHost& host);

    void bind(const rt::ClipPtr& clip);  // startz22 on frame 1, stopz22 on the last
    void start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);
    void tap(int cell);  // m_funs

    const kit::SlidingTiles& board() const { return board_; }
    int selected() const { return selected_; }
    bool busy() const { return busy_; }

private:
    rt::ClipPtr cell(int k) const;
    void clipTakesPointer(bool on);
    void clearGlows();
    void release();
    void putHome(int k);
    void move();
    void shrink(int a, int b, std::function<void()> then);
    void checkfun50();
    void solve();

    kit::PuzzleHost& host_;
    kit::SlidingTiles board_;
    rt::WeakClip clip_;
    std::vector<rt::Point> homes_;  // dx, dy of each cell
    std::vector<double> scales_;    // each cell's own scale, put back after every shrink
    int selected_ = 0;  // mc11
    int target_ = 0;    // mc22
    bool busy_ = false;  // selecte11
    int serial_ = 0;    // completions of an earlier entry are ignored
};

}  // namespace wm::levels::level11
