// The in-game menu menuclip: closed on "s1" (frame 1) with its open button mc1, sliding open
// ("s11") to frame 30 where its buttons wait, sliding shut ("s22") to its last frame. It also
// carries the buttons of the pause screen, the sound panel and the information overlay.
#pragma once

#include "kit/menu/pause_screen.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class Links;
class PlayHost;

class InGameMenu {
public:
    static constexpr int kOpenFrame = 30;

    InGameMenu(PlayHost& host, Links& links);

    void setUp();  // at every arrival at "game": stopped, its three frame scripts bound

    void menucallfun1();  // frame 1: closed
    void menunclickfun1();
    void menucallfun2();  // frame 30: open
    void menunclickfun2();
    void menucallfun3();  // last frame: shut again

    void promoclickfun();
    void soundActions();
    void infrmfun();
    void infrmfun1();

    void removeListeners();  // the level stops: the sound and pause buttons go dead

    PauseScreen& pauseScreen() { return pause_; }

private:
    rt::ClipPtr menu() const;
    void slide(const char* label, bool lock);  // plays the menu from label

    PlayHost& host_;
    Links& links_;
    PauseScreen pause_;
    bool setUp_ = false;
    rt::WeakClip btnMute_, pausebut_;
};

}  // namespace wm::kit
