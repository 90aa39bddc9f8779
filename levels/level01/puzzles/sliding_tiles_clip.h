// The sliding-tile puzzle's clip fmain9_puz1, on "zoom46" and in the room view "main9", with stages
// "a" (the puzzle), "b" (first door), "c" (second door) and "d" (the key): places m1 to m16,
// confirm button lock1, skip_btn, the hint panel hint_btn with its opener m, the door buttons mc1
// and mc2, and the reward child oc.
#pragma once

#include <array>

#include "levels/level01/puzzles/sliding_tiles.h"
#include "levels/level01/puzzles/puzzle_host.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

class SlidingTilesClip {
public:
    explicit SlidingTilesClip(PuzzleHost& host) : host_(host) {}

    // What zoom46Handler (closeView) and main9Handler do with fmain9_puz1: stop it and bind its
    // stage callbacks; the close view also sets up skip_btn and hides the hint panel.
    void bind(const rt::ClipPtr& fmain9_puz1, bool closeView);

    // stages (sliding_tiles_clip.cpp, sliding_tiles_stages.cpp)
    void startfmain9_puz1();
    void middlefmain9_puz1();
    void middlefmain9_puz2();
    void lastfmain9_puz1();

    // the puzzle
    void fun2(int place);
    void FrtweenEndFun();
    void addFilter(const rt::ClipPtr& tile);
    void removeFilter(const rt::ClipPtr& tile);
    void FcheckFun();
    void skipclkfun2();
    void skipfinishfun2();

    // the hint panel and the doors
    void fmain9_puz1_hint_btn_startfun1();
    void fmain9_puz1_hint_btn_stopfun1();
    void hint_fun();
    void hint_fun2();
    void fmain9_puz1_mc1fun1();
    void fmain9_puz1_mc2fun1();

    const SlidingTiles& puzzle() const { return puzzle_; }

    rt::GlowFilter mglow;  // put on the moving tile
    int clip1 = 0;         // place of the tile being moved; 0 between moves
    int temp = 0;          // the empty place it moves into
    int correctCount = 0;  // finished tweens of the move

private:
    struct Tile {  // by place, so its place (num) is its index
        double dx = 0, dy = 0;
        int frm1 = 0, frm2 = 0;
    };

    rt::ClipPtr clip() const { return clip_.lock(); }
    rt::ClipPtr tile(int place) const;
    void goHome(int place);
    void showHint(bool withCallbacks);
    void openDoor(const char* button, const char* handler, const char* doorFlag, const char* transition);
    void open();

    PuzzleHost& host_;
    rt::WeakClip clip_;
    SlidingTiles puzzle_;
    std::array<Tile, SlidingTiles::kPlaces + 1> tiles_{};
    int moveSerial_ = 0;  // completions of an earlier move or visit are ignored
};

}  // namespace wm::levels::level01
