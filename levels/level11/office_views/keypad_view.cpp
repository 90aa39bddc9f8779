/*
 * Runs the keypad scene by the frames of one clip: frame 1 waits for the tap that switches it on,
 * frame 2 arms the keys, and the last frame shows it solved. Digits gather in the level object's
 * keypad, which is emptied on entry, while the solved state is a flag and so outlasts the visit.
 */
#include "levels/level11/office_views/keypad_view.h"

#include "kit/scene/clip_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/tables/keypad.h"
#include "shell/contract/platform_services.h"

namespace wm::levels::level11 {

// Key 0 and keys past the table add nothing. Length is not limited here: an eleventh digit still
// joins typed while the shown text stays at ten.
void KeypadEntry::press(int key) {
    if (key >= 1 && key < static_cast<int>(strArr().size())) typed += strArr()[key];
}

namespace {

void armKeys(GameMc11& g, const rt::ClipPtr& computer) {
    rt::WeakClip wc = computer;
    for (int k = 1; k <= 10; ++k) {
        kit::armClick(computer->child("q" + std::to_string(k)), "clickFunz50", [&g, wc, k] {
            g.keypad.press(k);
            rt::ClipPtr c = wc.lock();
            if (rt::ClipPtr txt = c ? c->child("txt1") : nullptr; txt && g.keypad.typed.size() <= 10)
                txt->setText(g.keypad.display());
        });
    }
    kit::armClick(computer->child("reset1"), "resetfun", [&g, wc] {
        g.keypad.typed.clear();
        rt::ClipPtr c = wc.lock();
        if (rt::ClipPtr txt = c ? c->child("txt1") : nullptr) txt->setText("");
    });
    kit::armClick(computer->child("entr"), "entr_Fun", [&g, wc] {  // checkfunz50
        std::string problem;
        const std::string code = keypadCode(g.platform().settings, &problem);
        if (!problem.empty()) g.warn(problem);
        // A refused entry keeps its digits, so later keys append to them until reset clears typed.
        if (!g.keypad.opens(code, g.flag("puzzlesolved11"))) return;
        rt::ClipPtr c = wc.lock();
        if (!c) return;
        for (int k = 1; k <= 10; ++k) kit::disarm(c->child("q" + std::to_string(k)), "clickFunz50");
        // Set before the 200 ms wait, so leaving during it still counts as solved: the next entry
        // goes straight from frame 1 to the last frame.
        g.setFlag("puzzlesolved40");
        kit::laterInScene(g, 200, [wc] {
            if (rt::ClipPtr s = wc.lock()) s->gotoAndPlay(3);
        }, nullptr);
    });
}

}  // namespace

void zoom50Handler(GameMc11& g) {
    g.backFrame = "main5";
    g.keypad = {};
    rt::ClipPtr computer = g.child("computer");
    if (!computer) return;
    computer->stop();
    kit::bindFrame(computer, 1, [&g](const rt::ClipPtr& c) {  // startz50
        c->stop();
        if (g.flag("puzzlesolved40")) return kit::showLastFrame(c);
        rt::WeakClip wc = c;
        kit::armClick(c->child("k1"), "fnr", [&g, wc] {
            rt::ClipPtr s = wc.lock();
            if (!s) return;
            kit::disarm(s->child("k1"), "fnr");
            if (!g.flag("puzzlesolved41")) g.setFlag("puzzlesolved41");
            s->gotoAndStop(2);
        });
    });
    kit::bindFrame(computer, 2, [&g](const rt::ClipPtr& c) {  // midz50
        g.enabletrue();
        c->stop();
        armKeys(g, c);
    });
    kit::bindFrame(computer, 0, [&g](const rt::ClipPtr& c) {  // stopz50
        g.enabletrue();
        c->stop();
    });
}

}  // namespace wm::levels::level11
