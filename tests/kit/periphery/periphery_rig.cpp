/*
 * Puts together the fixtures that the periphery tests drive. PlayRig makes the recording shell and
 * the test package and hands the package to the sound player. PeripheryRig shows that package's
 * "Level" clip at "game" behind a fake host, while GameRig binds a real level object to a clip of
 * its own and plays the shell's part in removing it. GameRig's steps build on one another: open()
 * creates the clip, newGame() starts from the "start" screen, and openMenu() needs the play screen
 * that newGame() reaches.
 */
#include "tests/kit/periphery/periphery_rig.h"

#include <gtest/gtest.h>

#include "kit/feed/link_settings.h"
#include "kit/sound_panel/panel_form.h"
#include "levels/level04/game_mc4.h"
#include "levels/level05/game_mc5.h"
#include "shell/contract/level_registry.h"
#include "tests/kit/periphery/play_package.h"

namespace wm::test {

namespace {

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main1"}, {"zoom7"}, {"zoom53"}, {"cong"}};
constexpr kit::ItemInfo kItems[] = {{"", nullptr, nullptr}};

class KitLevel : public kit::GameMc {
public:
    KitLevel(int level, std::vector<std::string>& landed)
        : kit::GameMc(kit::LevelTables{level, kLabels, kItems, {}, {}, {}, {}}), landed_(landed) {}

protected:
    void itemLanded(const std::string& takenFlag) override { landed_.push_back(takenFlag); }

private:
    std::vector<std::string>& landed_;
};

std::unique_ptr<shell::Level> makeLevel(int level, std::vector<std::string>& landed) {
    // Registration comes first because createLevel() finds the class by name. These two classes
    // are not given the landed list, so it stays empty for levels 4 and 5.
    if (level == 4 || level == 5) {
        levels::registerGameMc4();
        levels::registerGameMc5();
        return shell::createLevel("GameMc" + std::to_string(level));
    }
    return std::make_unique<KitLevel>(level, landed);
}

}  // namespace

PlayRig::PlayRig()
    : PlatformRig({.stem = "wm-periphery", .settingKeys = kit::kitSettingKeys()}),
      shell(std::make_unique<RecordingShell>(*platform)),
      package(playTestPackage()) {
    sound.addPackage(package);
}

PeripheryRig::PeripheryRig(int level) : host(level, *shell) {}

void PeripheryRig::showPlayScreen() {
    host.clip = rt::Clip::fromSymbol(package, "Level");
    host.clip->setName("gameMc");
    stage.root()->addChild(host.clip);
    host.clip->gotoAndStop("game");
}

kit::SoundPanel& PeripheryRig::newPanel() {
    // The assignment destroys the previous panel object before the new one's init() attaches to
    // the same clip.
    host.panel = kit::createSoundPanel("soundMc" + std::to_string(host.levelNumber()));
    host.panel->init(at("_soundmc"), host);
    return *host.panel;
}

// The level keeps a reference to landed, so landed must stay declared before owned in the class:
// it is then built first and destroyed last.
GameRig::GameRig(int level) : owned(makeLevel(level, landed)), game(dynamic_cast<kit::GameMc&>(*owned)) {
    game.log = [this](const std::string& w) { warnings.push_back(w); };
    stage.root()->addChild(shellClip);
    // the shell's removal: clock cleared, back to "start", sounds stopped, off the screen
    shell->onRoot = [this] {
        // Acts on a raised removegame alone, and lowers it at once, so a repeated onRoot does
        // nothing.
        if (!game.clipState().removegame) return;
        game.clipState().removegame = false;
        game.clearClockId();
        clip->gotoAndStop("start");
        sound.stopAll();
        game.clipState().pausevar = false;
        game.clipState().sount = false;
        shellClip->removeChild(clip);
    };
}

void GameRig::open() {
    clip = rt::Clip::fromSymbol(package, "Level");
    clip->setName("gameMc");
    game.init(clip, *shell);
    game.clipState().classInstance = &game;
    clip->setY(60);
    shellClip->addChild(clip);
    clip->gotoAndStop("add");
}

void GameRig::newGame() {
    run(500);  // the intros reach their last frames
    down("btnPlay");
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_EQ(label(), "inst");
    run(500);
    down("backbtn");
    ASSERT_EQ(label(), "main1");
}

void GameRig::openMenu() {
    down("menuclip/mc1");
    run(1500);
    ASSERT_EQ(at("menuclip")->currentFrame(), 30);
}

}  // namespace wm::test
