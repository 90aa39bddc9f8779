// Click-to-open clips and skip buttons.
#include "kit/game/game_mc.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

using rt::EventType;

void GameMc::Click_Movefun(const rt::ClipPtr& clicked, const rt::ClipPtr& played, const std::string& flagName,
                           const std::string& label, const std::string& sound) {
    // level 11 passes the five arguments but plays the label on the clicked clip
    armClickOpen(clicked, form_.clickOpenForm == ClickOpenForm::FiveOnClicked ? clicked : played, flagName,
                 label, sound);
}

void GameMc::Click_Movefun(const rt::ClipPtr& clip, const std::string& flagName, const std::string& label,
                           const std::string& sound) {
    armClickOpen(clip, clip, flagName, label, sound);
}

void GameMc::clickOpenEachVisit(const rt::ClipPtr& clip, const std::string& flagName, const std::string& label,
                                const std::string& sound) {
    armClickOpen(clip, clip, flagName, label, sound, false);
}

// The register holds the last clip armed; each clip's listener keeps its own arming, so in a view
// with several click-to-open clips a click opens the one clicked.
void GameMc::armClickOpen(const rt::ClipPtr& clicked, const rt::ClipPtr& played, const std::string& flagName,
                          const std::string& label, const std::string& sound, bool opensOnce) {
    if (!clicked) return;
    clickOpen_ = {clicked, played, flagName, label, sound};
    clicked->setButtonMode(true);
    rt::WeakClip wc = clicked, wp = played;
    clicked->removeEventListener(EventType::Click, "Movieclip_clk_fun");
    clicked->addEventListener(EventType::Click, "Movieclip_clk_fun", [this, wc, wp, flagName, label, sound, opensOnce](rt::Event&) {
        rt::ClipPtr c = wc.lock();
        rt::ClipPtr p = wp.lock();
        if (!c) return;
        if (!p || !p->hasLabel(label)) {  // a package fault: better inert than locked for good
            warn("click-to-open clip has no label \"" + label + "\" to play");
            return;
        }
        c->removeEventListener(EventType::Click, "Movieclip_clk_fun");
        c->setButtonMode(false);
        if (opensOnce && flag(flagName)) return;  // opened already through another arming
        enablefalse();
        if (!sound.empty()) playsound(sound);
        setFlag(flagName);
        p->gotoAndPlay(label);
        clickOpenFired();
    });
}

void GameMc::armSkip(const rt::ClipPtr& skipBtn, const std::string& clueFlag, std::function<void()> finish,
                     const std::string& skipKey) {
    if (!skipBtn) return;
    skipBtn->removeEventListener(EventType::Click, "skip");
    if (!flag(clueFlag)) {
        skipBtn->setVisible(false);
        return;
    }
    skipBtn->setVisible(true);
    skipBtn->setButtonMode(true);
    skipBtn->addEventListener(EventType::Click, "skip", [this, finish, skipKey](rt::Event&) {
        shell().skipcallfunction(finish, skipKey);
    });
}

}  // namespace wm::kit
