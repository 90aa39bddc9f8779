// The sliding-tile clip fmain9_puz1, on "zoom46" and in the room view "main9", with stages "a"
// (the kit's sliding tiles, row kSlidingTiles), "b" (first door), "c" (second door) and "d" (the
// key): the door buttons mc1 and mc2, and the hint panel hint_btn with its opener m.
#pragma once

#include "kit/puzzles/sliding_tiles_clip.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

class TileDoorsClip {
public:
    explicit TileDoorsClip(kit::PuzzleHost& host);

    // What "zoom46" (closeView) and the copy in "main9" do with fmain9_puz1: stop it and bind its
    // stage callbacks; the close view also hides the hint panel.
    void bind(const rt::ClipPtr& fmain9_puz1, bool closeView);

    // stages
    void startfmain9_puz1();
    void middlefmain9_puz1();
    void middlefmain9_puz2();
    void lastfmain9_puz1();

    // the hint panel and the doors
    void fmain9_puz1_hint_btn_startfun1();
    void fmain9_puz1_hint_btn_stopfun1();
    void hint_fun();
    void hint_fun2();
    void fmain9_puz1_mc1fun1();
    void fmain9_puz1_mc2fun1();

    const kit::SlidingTiles& puzzle() const { return tiles_.puzzle(); }

private:
    rt::ClipPtr clip() const { return clip_.lock(); }
    void showHint(bool withCallbacks);
    void backArrowResponds(bool responds);
    void openDoor(const char* button, const char* handler, const char* doorFlag, const char* transition);
    // a door stage: the back arrow answers again; a door already opened leads on to next
    rt::ClipPtr doorStage(const char* doorFlag, const char* next);

    kit::PuzzleHost& host_;
    rt::WeakClip clip_;
    kit::SlidingTilesClip tiles_;
};

}  // namespace wm::levels::level01
