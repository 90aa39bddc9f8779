// Level packages: downloaded on a level's first opening in the run, bound to one new object of its
// level class, and kept with that object; later openings show the same clip again. Leaving a level
// takes it off the screen and shows the menu again.
#include <string>

#include "runtime/display/stage.h"
#include "runtime/package/loader.h"
#include "runtime/sound/sound_system.h"
#include "shell/app_shell/app_shell.h"
#include "shell/app_shell/loading_indicator.h"
#include "shell/app_shell/screen_order.h"

namespace wm::shell {
namespace {

constexpr double kLevelY = 60;
constexpr double kPopupX = 395.35, kPopupY = 276.85;

// What txtInfo tells the player when an opening fails; the log has the detail.
constexpr const char* kCouldNotLoad = "Could not load the level";
std::string notReady(int n) { return "Level " + std::to_string(n) + " is not ready yet"; }

}  // namespace

void AppShell::loadGraphics(const std::string& level) {
    str = level;
    takeOffAll(loadimgarr);
    int n = levelNumber();
    if (n == 0) {
        log("no level " + level);
        levelOpeningFailed(kCouldNotLoad);
        return;
    }
    if (!Main_gamearr[n]) {
        setInfo(kLoadingWords);  // again: the intro scene that came before took it away
        startLevelDownload(n);
        addOnTop(shellClip, loadimg);
        loadimg->gotoAndStop(1);
    } else {
        Temp_gamearr[n] = Main_gamearr[n];
        initLevel(Main_gamearr[n]);
    }
}

void AppShell::startLevelDownload(int n) {
    if (loader) platform_.downloads.cancel(loader);  // one level download at a time
    std::string url = addresses_.storage + "QZ5/QZ_" + std::to_string(n) + addresses_.packageEnding;
    rt::Downloader::Handlers h;
    // Each handler answers only for the download it was made for.
    auto current = std::make_shared<rt::Downloader::Id>(0);
    auto mine = [this, current] { return *current != 0 && *current == loader; };
    h.onProgress = [this, mine, alive = std::weak_ptr<Alive>(alive_)](int64_t loaded, int64_t total) {
        if (!alive.expired() && mine()) loaderonProgress(loaded, total);
    };
    h.onComplete = [this, mine, alive = std::weak_ptr<Alive>(alive_)](std::vector<uint8_t> bytes) {
        if (alive.expired() || !mine()) return;
        loader = 0;
        graphicsLoaded(bytes);
    };
    h.onError = [this, mine, alive = std::weak_ptr<Alive>(alive_), url](std::string reason) {
        if (alive.expired() || !mine()) return;
        loader = 0;
        log("level package " + url + ": " + reason);
        levelOpeningFailed(kCouldNotLoad);
    };
    loader = platform_.downloads.start(url, std::move(h));
    *current = loader;
    loaderProgressAttached_ = true;
}

void AppShell::DynamicCall() {
    int n = levelNumber();
    if (n == 0) return;
    gamestr = "GameMc" + str;
    if (Main_gamearr[n]) return;
    _gameMcc = findLevelClass(gamestr);
    if (auto pre = frameChild("pre_img")) pre->setVisible(true);
    if (!_gameMcc && loader) {
        // Without its class the package could never be shown: stop here.
        platform_.downloads.cancel(loader);
        loader = 0;
        log("no level class " + gamestr);
        levelOpeningFailed(notReady(n));
    }
}

void AppShell::loaderonProgress(int64_t loaded, int64_t total) {
    if (!loaderProgressAttached_ || !loadimg) return;
    loadimg->gotoAndStop(indicatorFrame(loaded, total));
    if (indicatorFull(loaded, total)) {
        loaderProgressAttached_ = false;
        loadimg->gotoAndStop(1);
        takeOff(loadimg);
    }
}

void AppShell::graphicsLoaded(const std::vector<uint8_t>& bytes) {
    // Arrival takes the indicator down even when the last progress report never came.
    loaderProgressAttached_ = false;
    loadimg->gotoAndStop(1);
    takeOff(loadimg);

    std::string where = addresses_.storage + "QZ5/QZ_" + str + addresses_.packageEnding;
    rt::PackageResult result =
        rt::loadPackageText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), where);
    if (!result) {
        log(result.error.what());
        levelOpeningFailed(kCouldNotLoad);
        return;
    }
    auto root = rt::Clip::fromSymbol(result.package, result.package->root);
    if (!root || !root->child("gameMc")) {
        log(where + ": the root has no gameMc");
        levelOpeningFailed(kCouldNotLoad);
        return;
    }
    platform_.sound.addPackage(result.package);
    initLevel(root);
}

// A package that parses but lacks what its level needs would open a dead screen: refused before
// the level binds it, every gap in the log, and the menu given back.
bool AppShell::packageFitsLevel(const Level& level, const rt::PackagePtr& package) {
    if (!package) return true;
    const std::string where = addresses_.storage + "QZ5/QZ_" + str + addresses_.packageEnding;
    const std::vector<std::string> gaps = level.packageGaps(*package, where);
    if (gaps.empty()) return true;
    constexpr size_t kShown = 20;
    log(where + ": lacks what " + gamestr + " needs (" + std::to_string(gaps.size()) + " gaps); refused");
    for (size_t i = 0; i < gaps.size() && i < kShown; ++i) log(gaps[i]);
    if (gaps.size() > kShown) log("... and " + std::to_string(gaps.size() - kShown) + " more");
    platform_.sound.removePackage(package);
    levelOpeningFailed(kCouldNotLoad);
    return false;
}

void AppShell::levelOpeningFailed(const std::string& why) {
    takeOff(loadimg);
    takeOffAll(loadimgarr);
    if (auto pre = frameChild("pre_img")) pre->setVisible(false);
    setInfo(why);
    loaderProgressAttached_ = false;
    openingLevel_ = false;
    str.clear();  // the next press on the picture tries again
}

void AppShell::initLevel(const rt::ClipPtr& rootOrStoredClip) {
    int n = levelNumber();
    if (n == 0 || !rootOrStoredClip) return;
    auto txtInfo = frameChild("txtInfo");
    if (!Main_gamearr[n]) {
        if (!_gameMcc) {
            log("no level class " + gamestr);
            levelOpeningFailed(notReady(n));
            return;
        }
        auto clip = rootOrStoredClip->child("gameMc");
        std::unique_ptr<Level> object = _gameMcc();
        if (!clip || !object) {
            log(clip ? "level class " + gamestr + " made no object" : "level " + str + ": no gameMc");
            levelOpeningFailed(notReady(n));
            return;
        }
        if (!packageFitsLevel(*object, rootOrStoredClip->package())) return;
        Level* level = object.get();
        _gameMc[n] = std::move(object);
        level->init(clip, *this);
        level->clipState().classInstance = level;
        Main_gamearr[n] = Temp_gamearr[n] = clip;
        showLevelClip(clip, n);
        clip->gotoAndStop("add");
        addOnTop(shellClip, popupmc);
        popupmc->setX(kPopupX);
        popupmc->setY(kPopupY);
        if (txtInfo) addOnTop(shellClip, txtInfo);
    } else {
        if (txtInfo) addOnTop(shellClip, txtInfo);
        auto clip = Main_gamearr[n];
        showLevelClip(clip, n);
        clip->gotoAndStop("start");
        addOnTop(shellClip, popupmc);
        popupmc->setX(kPopupX);
        popupmc->setY(kPopupY);
    }
    if (auto picture = frameChild("icon_clip2")) picture->setVisible(false);
    openingLevel_ = false;
    setInfo("");  // loaded: the word would stay over the play screen
}

// The shield lies over the menu and under the level, so a tap that the level does not take (its
// input locked, or a gap in its art) never reaches an icon or an arrow.
void AppShell::showLevelClip(const rt::ClipPtr& clip, int n) {
    if (!menuShield_) {
        menuShield_ = rt::Clip::create("menuShield");
        auto& stage = platform_.stage;
        menuShield_->setShape(rt::RectDesc{0, 0, stage.width(), stage.height()});
        menuShield_->setAlpha(0);
    }
    addOnTop(shellClip, menuShield_);
    clip->setY(kLevelY);
    addOnTop(shellClip, clip);
    Temp_gamearr[n] = clip;
}

void AppShell::rootcallfunction() {
    Level* level = onScreenLevel();
    if (!level || !level->clipState().removegame) return;
    level->clipState().removegame = false;
    removeLevel();
}

void AppShell::removeLevel() {
    auto clip = onScreenLevelClip();
    if (Level* level = onScreenLevel()) {
        level->clearClockId();
        // a lock of the play left behind goes first: the start screen sets its own (the boy's)
        clip->setMouseEnabled(true);
        clip->setMouseChildren(true);
        clip->gotoAndStop("start");
        platform_.sound.stopAll();
        level->clipState().pausevar = false;
        level->clipState().sount = false;
    }
    for (auto& [number, shown] : Temp_gamearr) takeOff(shown);
    Temp_gamearr.clear();
    str.clear();
    // A level left under the popup would bring it back, shown, with its next opening.
    if (popupmc) popupmc->setVisible(false);
    takeOff(popupmc);
    takeOff(menuShield_);
    setInfo("");  // back on the menu: what was said of that level is over
    if (auto pre = frameChild("pre_img")) pre->setVisible(false);
    if (auto picture = frameChild("icon_clip2")) picture->setVisible(true);
    fun();
}

}  // namespace wm::shell
