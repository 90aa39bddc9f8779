// AppShell: the app's root clip and screen controller for the whole run. Its four frames are the
// start-up with the intro animation, "Title", "Levels" (where it stays) and a last frame that only
// stops. It owns the shell save object, the level menu, the pause popup, the episode list, the
// loading indicator, and per level number the level clip and the level class object of every
// level opened in the run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/amf/value.h"
#include "runtime/display/clip.h"
#include "runtime/net/download.h"
#include "shell/app_shell/shell_settings.h"
#include "shell/contract/level.h"
#include "shell/contract/level_registry.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::rt {
class PushService;
class RatingPrompt;
class SocialService;
}  // namespace wm::rt

namespace wm::shell {

// The services only the shell talks to, and where it reports what goes wrong.
struct ShellDevices {
    rt::PushService& push;
    rt::RatingPrompt& rating;
    rt::SocialService& social;
    std::function<void(const std::string&)> log;  // empty: standard error
    // Run by the "Levels" set-up: makes GameMc1..GameMc12 known to the registry.
    std::function<void()> registerLevelClasses;
};

class AppShell final : public ShellServices {
public:
    static constexpr int kLevels = 12;
    static constexpr const char* kSaveFileName = "QZ_prefallgames.conf";

    // art: the shell's own package (root symbol "AppShell"). Binds the app's classes for it.
    // Art that lacks what the shell makes by name is refused: std::invalid_argument, naming the
    // file and what is missing.
    AppShell(PlatformServices& platform, ShellDevices devices, rt::PackagePtr art);
    ~AppShell() override;
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // Makes the shell's root clip (its frame 1's start-up script runs) and puts it on the stage.
    void start();
    const rt::ClipPtr& clip() const { return shellClip; }

    // --- ShellServices
    void skipcallfunction(const std::function<void()>& action, const std::string& key) override;
    void rootcallfunction() override;
    void promocallfunction() override;
    bool promo_finishload() const override { return promo_finishload_; }
    void setPromo_finishload(bool on) override { promo_finishload_ = on; }
    void promointrolistfun() override;
    void gamecompletefunction() override;
    void levelComplete() override;
    void checkRFun() override;
    void walktr(int n) override;
    void commentFun(int n) override;
    void timerFun(int minutes, int seconds) override;
    void sFun() override;
    std::string Game_url() const override;
    std::string Game_Name() const override;
    void sendGenericMessage() override;
    PlatformServices& platform() override { return platform_; }

    // --- start-up and title
    void Titlecontinuefun();

    // --- shell save file
    void qzallgamesstoreData();
    void fun();

    // --- level menu (mouse down)
    void selectGame();
    void gameSelected(int id);  // id: the pressed icon's level number
    void funNavigate(const rt::ClipPtr& arrow);
    void checkGameEntryStatus();
    void loadGame();

    // --- pause popup
    void userIdele();
    void deActivate();
    void continueFun();
    void quitFun();
    void soundreset();

    // --- rating and links
    void rFun();
    void Ratingfun1();
    void faceFun();

    // --- level packages
    void loadGraphics(const std::string& level);
    void DynamicCall();
    void initLevel(const rt::ClipPtr& rootOrStoredClip);
    bool packageFitsLevel(const Level& level, const rt::PackagePtr& package);
    void removeLevel();

    // --- scenes and the episode list
    void promoskipfun1();
    void prolistfun();
    void nextclickfun(const rt::ClipPtr& arrow);
    void promoremovefun();

    // --- what tests and the script driver look at
    const rt::amf::Value& saveObject() const { return sharedobj1; }
    const std::string& currentLevel() const { return str; }  // "1".."12", or "" with no level open
    rt::ClipPtr levelClip(int n) const;         // kept for the run once downloaded, else null
    Level* levelObject(int n) const;            // made on the first opening, else null
    rt::ClipPtr onScreenLevelClip() const;      // the level clip now on screen, or null
    Level* onScreenLevel() const;
    const rt::ClipPtr& pausePopup() const { return popupmc; }
    const rt::ClipPtr& loadingIndicator() const { return loadimg; }
    const rt::ClipPtr& episodeList() const { return promoclip; }
    const rt::ClipPtr& lastScene() const { return temproclip; }
    bool promoAutoload() const { return promo_autoload; }
    bool promoClickload() const { return promo_clickload; }
    bool openingLevel() const { return openingLevel_; }
    const ShellAddresses& addresses() const { return addresses_; }

private:
    struct Alive {};

    void bindClasses();
    void bindFrameScripts(const rt::ClipPtr& root);
    void startupScript();
    void titleScript();
    void levelsScript();
    void armShellButton(const rt::ClipPtr& button, void (AppShell::*action)());
    void markChosenIcon();

    void pauseSteps();
    void writeLevelSave();

    void startLevelDownload(int n);
    void loaderonProgress(int64_t loaded, int64_t total);
    void graphicsLoaded(const std::vector<uint8_t>& bytes);
    void levelOpeningFailed(const std::string& why);
    void showLevelClip(const rt::ClipPtr& clip, int n);

    void promointrolistfun(const rt::ClipPtr& pressed);
    void promoloaderonProgress(int64_t loaded, int64_t total);
    void promographicsLoaded(const std::string& url, const std::vector<uint8_t>& bytes);
    void loadingError(const std::string& why);
    void promoinitLevel(const rt::ClipPtr& sceneRoot);
    void temproclipStartFun1();
    void temproclipSkipFun1();
    void temproclipStopFun1();
    void sceneOver();
    void takeOffIndicatorShowings();

    rt::ClipPtr frameChild(const std::string& name) const;  // a child of the "Levels" frame
    void setInfo(const std::string& text);
    // What txtInfo says while a level's scene or package downloads, and only then.
    static constexpr const char* kLoadingWords = "load game";
    int levelNumber() const;  // str as a number, 0 when no level is open
    // Handlers that go quiet once the shell is gone (the lifecycle, the registry and clips may
    // outlive it).
    std::function<void()> guarded(std::function<void()> fn) const;
    rt::Listener onEvent(std::function<void(rt::Event&)> fn) const;
    void log(const std::string& line) const;

    PlatformServices& platform_;
    ShellDevices devices_;
    rt::PackagePtr art_;
    ShellAddresses addresses_;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();

    rt::ClipPtr shellClip;
    bool levelsSetUp_ = false;

    // save file
    rt::amf::Value sharedobj1;

    // links
    std::array<std::string, kLevels + 1> walk_Arry, comment;
    std::string _urlStr;

    // level menu
    int numTotalLevels = 0;
    int selectedLevel = 1;
    std::string str;

    // level packages
    std::array<rt::ClipPtr, kLevels + 1> Main_gamearr;
    std::map<int, rt::ClipPtr> Temp_gamearr;
    std::array<std::unique_ptr<Level>, kLevels + 1> _gameMc;
    std::string gamestr;
    LevelFactory _gameMcc;
    rt::Downloader::Id loader = 0;
    bool loaderProgressAttached_ = false;
    bool openingLevel_ = false;   // from a press on the picture until the level shows or fails
    rt::ClipPtr menuShield_;      // lies between the menu and the level clip

    // pause popup, loading indicator
    rt::ClipPtr popupmc;
    rt::ClipPtr loadimg;
    std::vector<rt::ClipPtr> loadimgarr;

    // scenes and the episode list
    bool promo_autoload = false, promo_clickload = false, promo_finishload_ = false;
    std::array<std::string, 3> abarr;
    rt::Downloader::Id promoloader = 0;
    bool promoProgressAttached_ = false;
    rt::PackagePtr scenePackage_;
    rt::ClipPtr temproclip;
    std::vector<rt::ClipPtr> temprocliparr;
    rt::ClipPtr promoclip;
    std::vector<rt::ClipPtr> promocliparr;
};

}  // namespace wm::shell
