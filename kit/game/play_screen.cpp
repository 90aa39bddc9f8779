// GameMc's play-screen periphery: what the screens call at their steps, and the level as the
// host of its clock, menu, sound panel, feed, links and scroll list.
#include "kit/game/play_screen.h"

#include "kit/game/game_mc.h"
#include "kit/sound_panel/panel_form.h"
#include "kit/sound_panel/sound_panel.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

// Both calls lend the panel that soundmc_ owns; callers get null while it holds none, which
// includes a level whose panel name was unknown.
shell::LevelSoundPanel* GameMc::soundmc() { return soundmc_.get(); }
SoundPanel* GameMc::soundPanel() { return soundmc_.get(); }
// The constructor builds play_, so these references hold from then until the level object goes,
// with or without a clip.
PlayClock& GameMc::playClock() { return play_->clock; }
InGameMenu& GameMc::menu() { return play_->menu; }
MoreGames& GameMc::moreGames() { return play_->feed; }
Links& GameMc::links() { return play_->links; }
ScrollList& GameMc::scrollList() { return play_->scroll; }

// platform() goes through shell_, so a layer can be asked for only after init().
rt::ClipPtr GameMc::drawingLayer(const std::string& name) {
    return play_->layers.layer(platform().stage, name);
}

// letGo() calls this before it tests shell_, so it has to work without platform().
void GameMc::clearDrawingLayers() { play_->layers.clear(); }

void GameMc::setUpMenu() { play_->menu.setUp(); }
void GameMc::removeMenuListeners() { play_->menu.removeListeners(); }
void GameMc::interaction() { play_->clock.interaction(); }
void GameMc::ScrollbarContentExampleView() { play_->scroll.ScrollbarContentExampleView(); }
void GameMc::load_newgamefun() { play_->feed.load_newgamefun(); }

// Level 3 asks for "soundMc3". An unknown name is logged and gives null, so the level goes on
// without a panel; otherwise the caller owns the result.
std::unique_ptr<SoundPanel> GameMc::makeSoundPanel() {
    const std::string name = "soundMc" + std::to_string(level());
    std::unique_ptr<SoundPanel> panel = createSoundPanel(name);
    if (!panel) {
        warn("no sound panel class \"" + name + "\"");
        return nullptr;
    }
    // The panel is set up on the clip _soundmc holds at this moment, so that member must be
    // assigned first.
    panel->init(_soundmc, *this);
    return panel;
}

void GameMc::armStartLinks() {
    // child() gives null for a button the level clip lacks, and armSite() receives it as it is.
    play_->links.armSite(child("tuvolibtn"));
    play_->links.armSite(child("mcMoreGames"));
    play_->links.armShare(thisAccess);
}

void GameMc::armPlayLinks() { play_->links.armSite(child("tuvolibtn")); }

// --- PlayHost
int GameMc::levelNumber() const { return level(); }
rt::ClipPtr GameMc::levelClip() const { return thisAccess; }
shell::LevelClipState& GameMc::levelClipState() { return clipState(); }
shell::ShellServices& GameMc::shellServices() { return shell(); }
shell::PlatformServices& GameMc::platformServices() { return platform(); }
rt::amf::Value& GameMc::saveObject() { return sharedobj_; }
// Handed out as a reference, like the switches and counters below, so a part's write changes the
// level's own member at once.
double& GameMc::volume() { return volumse; }
bool& GameMc::musicOn() { return bgsoundon; }
bool& GameMc::effectsOn() { return effctsound; }
// Read-only for the parts: enterLabel() moves it on arrival at a main or zoom label that records.
const std::string& GameMc::resumePoint() const { return currentlabel; }
int& GameMc::secondsPlayed() { return timeCount; }
double& GameMc::scrollOffset() { return nums; }
int& GameMc::clockId() { return id; }
void GameMc::playFade() { fade(); }
// Virtual, so a level's override runs; the base hook is empty.
void GameMc::callGodown() { godown(); }

}  // namespace wm::kit
