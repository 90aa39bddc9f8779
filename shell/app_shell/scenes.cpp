// Scene packages: a level's intro before it opens and its ending after its escape, downloaded
// each time they are shown, skippable from the scene's 101st frame. A scene that cannot be had is
// passed over without a message.
#include <string>

#include "runtime/package/loader.h"
#include "runtime/sound/sound_system.h"
#include "shell/app_shell/app_shell.h"
#include "shell/app_shell/loading_indicator.h"
#include "shell/app_shell/screen_order.h"

namespace wm::shell {
namespace {

constexpr double kSceneY = 80;
constexpr int kSkipFrame = 101;

}  // namespace

void AppShell::promointrolistfun() { promointrolistfun(nullptr); }

void AppShell::promointrolistfun(const rt::ClipPtr& pressed) {
    std::string url;
    if (promo_autoload) {
        url = abarr[1] + str;
    } else if (promo_finishload_) {
        url = abarr[2] + str;
        if (auto clip = onScreenLevelClip()) clip->setVisible(false);
    } else if (promo_clickload && pressed && pressed->name().size() > 1) {
        const std::string& name = pressed->name();
        url = (name[0] == 'a' ? abarr[1] : abarr[2]) + name.substr(1);
    } else {
        return;  // nothing asked for a scene
    }
    url += addresses_.packageEnding + "?";

    if (loadimg) {
        loadimg->setY(kSceneY);
        addOnTop(shellClip, loadimg);
        record(loadimgarr, loadimg);
        loadimg->gotoAndStop(1);
    }

    if (promoloader) platform_.downloads.cancel(promoloader);  // one scene download at a time
    auto current = std::make_shared<rt::Downloader::Id>(0);
    std::weak_ptr<Alive> alive = alive_;
    auto mine = [this, current, alive] { return !alive.expired() && *current != 0 && *current == promoloader; };
    rt::Downloader::Handlers h;
    h.onProgress = [this, mine](int64_t loaded, int64_t total) {
        if (mine()) promoloaderonProgress(loaded, total);
    };
    h.onComplete = [this, mine, url](std::vector<uint8_t> bytes) {
        if (!mine()) return;
        promoloader = 0;
        promographicsLoaded(url, bytes);
    };
    h.onError = [this, mine, url](std::string reason) {
        if (!mine()) return;
        promoloader = 0;
        log("scene " + url + ": " + reason);
        loadingError(reason);
    };
    promoloader = platform_.downloads.start(url, std::move(h));
    *current = promoloader;
    promoProgressAttached_ = true;
}

void AppShell::promoloaderonProgress(int64_t loaded, int64_t total) {
    if (!promoProgressAttached_ || !loadimg) return;
    loadimg->gotoAndStop(indicatorFrame(loaded, total));
    if (indicatorFull(loaded, total)) {
        promoProgressAttached_ = false;
        loadimg->gotoAndStop(1);
        takeOffIndicatorShowings();
    }
}

void AppShell::takeOffIndicatorShowings() { takeOffAll(loadimgarr); }

void AppShell::promographicsLoaded(const std::string& url, const std::vector<uint8_t>& bytes) {
    // The indicator goes even when the last progress report never came.
    promoProgressAttached_ = false;
    if (loadimg) loadimg->gotoAndStop(1);
    takeOffIndicatorShowings();

    rt::PackageResult result =
        rt::loadPackageText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), url);
    if (!result) {
        log(result.error.what());
        loadingError("bad package");
        return;
    }
    auto root = rt::Clip::fromSymbol(result.package, result.package->root);
    if (!root || !root->child("ep1_intro")) {
        log(url + ": the scene has no ep1_intro");
        loadingError("bad package");
        return;
    }
    if (scenePackage_) platform_.sound.removePackage(scenePackage_);
    scenePackage_ = result.package;
    platform_.sound.addPackage(scenePackage_);
    promoinitLevel(root);
}

void AppShell::promoinitLevel(const rt::ClipPtr& sceneRoot) {
    temproclip = sceneRoot;
    if (promo_autoload) setInfo("");  // the level's intro has come and plays; its package comes next
    temproclip->setY(kSceneY);
    addOnTop(shellClip, temproclip);
    record(temprocliparr, temproclip);

    auto intro = temproclip->child("ep1_intro");
    intro->stop();
    int last = intro->totalFrames();
    if (last < 2) {
        sceneOver();  // nothing to play
        return;
    }
    intro->addFrameScript(1, guarded([this] { temproclipStartFun1(); }));
    intro->addFrameScript(kSkipFrame, guarded([this] { temproclipSkipFun1(); }));
    intro->addFrameScript(last, guarded([this] { temproclipStopFun1(); }));  // a 101-frame scene only ends
    intro->gotoAndPlay(2);
}

void AppShell::temproclipStartFun1() {
    if (auto intro = temproclip ? temproclip->child("ep1_intro") : nullptr) intro->gotoAndPlay(2);
}

void AppShell::temproclipSkipFun1() {
    auto intro = temproclip ? temproclip->child("ep1_intro") : nullptr;
    auto skip = intro ? intro->child("promoskipbtn") : nullptr;
    if (!skip) return;
    skip->setButtonMode(true);
    skip->addEventListener(rt::EventType::Click, "promoskipfun1", onEvent([this](rt::Event&) { promoskipfun1(); }));
}

void AppShell::temproclipStopFun1() { sceneOver(); }

void AppShell::promoskipfun1() { sceneOver(); }

void AppShell::sceneOver() {
    if (auto intro = temproclip ? temproclip->child("ep1_intro") : nullptr) intro->stop();
    takeOffAll(temprocliparr);
    temprocliparr.clear();  // scenes are never kept
    if (scenePackage_) {
        platform_.sound.removePackage(scenePackage_);
        scenePackage_.reset();
    }
    if (promo_autoload) {
        promo_autoload = false;
        loadGraphics(str);
        DynamicCall();
    }
    if (promo_finishload_) {
        promo_finishload_ = false;
        if (auto clip = onScreenLevelClip()) clip->setVisible(true);
    }
}

void AppShell::loadingError(const std::string& why) {
    if (promo_autoload) {
        promo_autoload = false;
        loadGraphics(str);
        DynamicCall();
    } else if (promo_finishload_) {
        promo_finishload_ = false;
        if (auto clip = onScreenLevelClip()) clip->setVisible(true);
        takeOffIndicatorShowings();
    } else {
        takeOffIndicatorShowings();  // a choice from the list: the list stays as it was
    }
}

}  // namespace wm::shell
