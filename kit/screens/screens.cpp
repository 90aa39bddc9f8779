// The screens every level passes through: start, instructions, play, congratulation.
#include "kit/game/game_mc.h"
#include "kit/screens/score.h"
#include "kit/sound_panel/sound_panel.h"
#include "runtime/core/timers.h"
#include "runtime/display/stage.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

using rt::EventType;

namespace {

// The button's intro animation ends on its last frame, where it becomes pressable.
void onLastFrame(const rt::ClipPtr& c, rt::FrameScript fn) {
    // Frames count from 1, so totalFrames() is the last frame itself.
    if (c) c->addFrameScript(c->totalFrames(), std::move(fn));
}

}  // namespace

void GameMc::addHandler() { goTo("start"); }

void GameMc::startHandler() {
    rt::ClipPtr btnPlay = child("btnPlay");
    rt::ClipPtr btnContinue = child("btnContinue");
    onLastFrame(btnPlay, [this] { stopbtnPlay(); });
    readSaveFile(btnContinue);
    armStartLinks();

    // The two scripts work as a pair: input is taken away as the animation starts on frame 1 and
    // given back on its last frame. Ending it elsewhere would leave input off.
    if (form_.boyAnimation) {
        if (rt::ClipPtr boy = child("BoyAnim")) {
            boy->stop();
            boy->addFrameScript(1, [this] { BoyAnim_starffun(); });
            onLastFrame(boy, [this] { BoyAnim_stopffun2(); });
        }
    }
}

void GameMc::stopbtnPlay() {
    rt::ClipPtr b = child("btnPlay");
    if (!b) return;
    b->stop();
    // With its children out of mouse handling, a press anywhere on the button is reported by the
    // button itself. The listener is added only here, so a press during the intro does nothing.
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->addEventListener(EventType::MouseDown, "btnPlayclickfun", [this](rt::Event&) { btnPlayclickfun(); });
}

void GameMc::btnPlayclickfun() {
    // Removed first, so a second press cannot reset the game again while the screen changes.
    if (rt::ClipPtr b = child("btnPlay")) b->removeEventListener(EventType::MouseDown, "btnPlayclickfun");
    resets();
    newEmptySave();
    goTo("inst");
}

void GameMc::stopbtnContinue() {
    rt::ClipPtr b = child("btnContinue");
    if (!b) return;
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->addEventListener(EventType::MouseDown, "btnContinueclickfun",
                        [this](rt::Event&) { btnContinueclickfun(); });
}

void GameMc::btnContinueclickfun() {
    if (rt::ClipPtr b = child("btnContinue"))
        b->removeEventListener(EventType::MouseDown, "btnContinueclickfun");
    // Goes straight to play, with no resets() and no new save, unlike btnPlayclickfun.
    goTo("game");
}

void GameMc::instHandler() { onLastFrame(child("backbtn"), [this] { stopbackbtn(); }); }

void GameMc::stopbackbtn() {
    rt::ClipPtr b = child("backbtn");
    if (!b) return;
    b->stop();
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->addEventListener(EventType::MouseDown, "backbtnclickfun", [this](rt::Event&) { backbtnclickfun(); });
}

void GameMc::backbtnclickfun() {
    if (rt::ClipPtr b = child("backbtn")) b->removeEventListener(EventType::MouseDown, "backbtnclickfun");
    // Despite its name this button leads forward, from the instructions into play.
    goTo("game");
}

void GameMc::BoyAnim_starffun() {
    if (rt::ClipPtr boy = child("BoyAnim")) boy->play();
    enablefalse();
}

void GameMc::BoyAnim_stopffun2() {
    if (rt::ClipPtr boy = child("BoyAnim")) boy->stop();
    enabletrue();
}

void GameMc::gameHandler() {
    clipState().sount = true;
    // A pause the last game met in its ending outlived it (the popup's continue reaches only a
    // game in play): a game begins unpaused, or its clock never counts.
    clipState().pausevar = false;
    // The pause flag exists twice, in the shared clip state and in this object, and both must be
    // cleared.
    pausevar = false;
    setUpMenu();
    mcContent = child("mcContent");
    _soundmc = child("_soundmc");
    _mcScrollbar = child("_mcScrollbar");
    _tween = child("_tween");
    timeText = child("timeText");
    mcNewGameInfotxt = child("mcNewGameInfo/mcNewGameInfotxt");
    // The text field may lie inside mcNewGameInfo or directly on the level clip; the second lookup
    // serves the latter layout.
    if (!mcNewGameInfotxt) mcNewGameInfotxt = child("mcNewGameInfotxt");
    if (rt::ClipPtr p = child("pauseMc")) p->stop();
    if (rt::ClipPtr m = child("mcNewGameInfo")) m->gotoAndStop(1);
    if (rt::ClipPtr i = child("infrm")) i->gotoAndStop(1);
    if (form_.fadeOverlay) {
        if (rt::ClipPtr f = child("_fade")) {
            f->stop();
            // The overlay takes no mouse events, or it would catch the clicks meant for what lies
            // under it.
            f->setMouseEnabled(false);
            f->setMouseChildren(false);
            // The script is stored in the clip it stops, so a strong pointer would make the clip
            // own itself and never be freed.
            rt::WeakClip wf = f;
            onLastFrame(f, [wf] {  // _fadecallfun1
                if (rt::ClipPtr c = wf.lock()) c->stop();
            });
        }
    }
    if (rt::ClipPtr w = child("WalkThroughMc")) {
        w->gotoAndStop(1);
        w->setButtonMode(true);
        w->addEventListener(EventType::Click, "WalkThroughfun", [this](rt::Event&) { WalkThroughfun(); });
    }
    if (rt::ClipPtr c = child("commentMc")) {
        c->gotoAndStop(1);
        c->setButtonMode(true);
        c->addEventListener(EventType::Click, "commentfun", [this](rt::Event&) { commentfun(); });
    }
    armPlayLinks();
    load_newgamefun();
    startgame();
}

void GameMc::startgame() {
    ScrollbarContentExampleView();
    // Cleared before the first goTo, so no back target or last frame of an earlier game carries
    // over into this one.
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    bgsoundon = true;
    effctsound = true;
    soundmc_ = makeSoundPanel();
    inventaryitemcount = InventoryBar::kSlots;
    interaction();
    hideinventary();
    inerwindowfun();
    // Registered with this object as owner and the name "zoomFun"; removel must use the same pair
    // to take it off again.
    if (thisAccess)
        thisAccess->addEventListener(EventType::Click, this, "zoomFun", [this](rt::Event& e) { zoomFun(e); });
    // a resume point the package lacks falls back to the first room
    if (thisAccess && !thisAccess->hasLabel(currentlabel)) {
        warn("resume point \"" + currentlabel + "\" is not in the package; starting at \"main1\"");
        currentlabel = "main1";
    }
    goTo(currentlabel);
    // These steps follow goTo, so the opening room has already been requested when they run.
    if (form_.family == Family::C) {
        palletfun();
        godown();
    }
    if (form_.fadeAtGameStart) fade();
    gameStarted();
}

void GameMc::congHandler() {
    const bool first = form_.congOrder == CongOrder::Level1;
    shell().gamecompletefunction();
    clipState().sount = false;
    enabletrue();
    // Written before resets(), so it shows the finished game's time whatever that call clears. A
    // timeCount of 300 gives (2000000 + 300) / 600, shown as 3333.
    if (rt::ClipPtr s = child("score")) s->setText(std::to_string(score(timeCount)));
    platform().sound.stopAll();
    resets();
    newEmptySave();

    // Each handler is copied into its listener, since fn itself ends with this call. A screen
    // without the named button simply skips it.
    auto arm = [this](const char* name, const char* key, std::function<void()> fn) {
        rt::ClipPtr b = child(name);
        if (!b) return;
        b->setButtonMode(true);
        b->addEventListener(EventType::Click, key, [fn](rt::Event&) { fn(); });
    };
    arm("playagnbtn", "playagnfn", [this] { playagnfn(); });
    arm("Homebtn", "Homeplayfun", [this] { Homeplayfun(); });
    // Both branches make the same three calls; only the order differs. Level1 arms sharing first
    // and calls checkRFun before levelComplete, the other form does the reverse.
    if (first) {
        arm("Final_Share", "_gShare", [this] { _gShare(); });
        shell().checkRFun();
        shell().levelComplete();
    } else {
        shell().levelComplete();
        shell().checkRFun();
        arm("Final_Share", "_gShare", [this] { _gShare(); });
    }
}

void GameMc::playagnfn() {
    resets();
    newEmptySave();
    goTo("start");
}

void GameMc::Homeplayfun() {
    // Here the form decides whether the save is written, while Homeclickfun writes it every time.
    // In both, saving comes before removegame is set and the shell takes over.
    if (form_.homeWritesSave) storeData();
    clipState().removegame = true;
    if (rt::ClipPtr b = child("Homebtn")) b->removeEventListener(EventType::Click, "Homeplayfun");
    shell().rootcallfunction();
}

void GameMc::_gShare() { shell().sFun(); }

void GameMc::Homeclickfun() {
    storeData();
    clipState().removegame = true;
    shell().rootcallfunction();
}

void GameMc::WalkThroughfun() { shell().walktr(level()); }

void GameMc::commentfun() { shell().commentFun(level()); }

void GameMc::clearClockId() {
    // An id of 0 means no clock is running. It is zeroed after clearing, so a repeated call does
    // nothing; without a shell the id is left as it is.
    if (id == 0 || !shell_) return;
    platform().timers.clear(id);
    id = 0;
}

// The level ends: sounds, clock and every listener of play stop.
void GameMc::removel() {
    // Everything reached through platform() is guarded by shell_, so this can also run on an
    // object that has no shell.
    if (shell_) platform().sound.stopAll();
    clearClockId();
    // Slots are numbered from 1 to kSlots inclusive, and empty ones are skipped.
    for (int k = 1; k <= InventoryBar::kSlots; ++k)
        if (slots_[k]) slots_[k]->removeEventListener(EventType::MouseDown, this, "downFun");
    removeMenuListeners();
    clearDrawingLayers();
    if (shell_) {
        // The stage root does not belong to this level, so listeners left there could still call
        // into this object after it is gone. Type, owner and name must match those used when they
        // were added.
        const rt::ClipPtr& root = platform().stage.root();
        root->removeEventListener(EventType::PointerLeave, this, "upFun1");
        root->removeEventListener(EventType::MouseUp, this, "upFun");
    }
    if (thisAccess) {
        thisAccess->removeEventListener(EventType::MouseUp, this, "upFun");
        thisAccess->removeEventListener(EventType::Click, this, "zoomFun");
    }
}

}  // namespace wm::kit
