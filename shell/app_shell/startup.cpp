// Start-up, the title screen and the one-time set-up of the "Levels" frame.
#include <string>

#include "runtime/core/lifecycle.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/stage.h"
#include "runtime/net/browser.h"
#include "runtime/services/push_service.h"
#include "runtime/services/rating_prompt.h"
#include "runtime/services/social_service.h"
#include "shell/app_shell/app_shell.h"

namespace wm::shell {
namespace {

constexpr int kIntroLastFrame = 113;  // the intro's own script ends it here

const char* const kRatePromptTitle = "Rate This App";
const char* const kRatePromptCreateMessage = "If you like this app, Please rate it 5 stars!";

}  // namespace

// The app's classes that bind to the shell's art. The registry is one per process, so a later
// shell's binders replace these; guarded() keeps a stale one quiet.
void AppShell::bindClasses() {
    std::weak_ptr<Alive> alive = alive_;
    rt::registerClass(art_->root, [this, alive](const rt::ClipPtr& c) {
        if (!alive.expired()) bindFrameScripts(c);
    });
    rt::registerClass("Symbol1copy7_1", [alive](const rt::ClipPtr& intro) {
        rt::WeakClip weak = intro;
        intro->addFrameScript(kIntroLastFrame, [alive, weak] {
            auto c = weak.lock();
            if (!c || alive.expired()) return;
            c->stop();
            if (auto shell = c->parentPtr()) shell->gotoAndStop("Title");
        });
    });
    // The rate, store-page and message buttons arm themselves when their first frame shows.
    struct ButtonClass {
        const char* symbol;
        void (AppShell::*action)();
    };
    static constexpr ButtonClass kButtons[] = {
        {"dfsgfhj_copy7_17", &AppShell::rFun},              // fucs
        {"Symbol287copy_173", &AppShell::faceFun},          // faceFun
        {"dfsgfhj_copy8_66", &AppShell::sendGenericMessage},  // fucs
    };
    for (const ButtonClass& b : kButtons) {
        auto action = b.action;
        rt::registerClass(b.symbol, [this, alive, action](const rt::ClipPtr& button) {
            rt::WeakClip weak = button;
            button->addFrameScript(1, [this, alive, weak, action] {
                if (auto c = weak.lock(); c && !alive.expired()) armShellButton(c, action);
            });
        });
    }
}

void AppShell::armShellButton(const rt::ClipPtr& button, void (AppShell::*action)()) {
    button->setButtonMode(true);
    button->addEventListener(rt::EventType::Click, "fucs", onEvent([this, action](rt::Event&) {
        (this->*action)();
    }));
}

void AppShell::bindFrameScripts(const rt::ClipPtr& root) {
    shellClip = root;
    root->addFrameScript(1, guarded([this] { startupScript(); }));
    root->addFrameScript("Title", guarded([this] { titleScript(); }));
    root->addFrameScript("Levels", guarded([this] { levelsScript(); }));
    root->addFrameScript(4, guarded([this] { shellClip->stop(); }));
}

void AppShell::start() {
    if (shellClip) return;
    auto root = rt::Clip::fromSymbol(art_, art_->root);
    shellClip = root;
    platform_.stage.root()->addChild(root);
}

void AppShell::startupScript() {
    shellClip->stop();
    // Filling the screen (stretched both ways) is the window's business.
    sharedobj1 = rt::amf::Value::object();
    fun();
    walk_Arry = addresses_.walkthrough;
    comment = addresses_.comment;
    promo_autoload = promo_clickload = promo_finishload_ = false;
    _urlStr = addresses_.storePage;

    auto& push = devices_.push;
    if (addresses_.pushAppId.empty()) {
        log("push: no application id set; notifications stay off");
    } else if (push.supported() && push.notificationsAvailable()) {
        for (auto kind : {rt::PushEventKind::AlertDismissed, rt::PushEventKind::ForegroundNotification,
                          rt::PushEventKind::ResumedFromNotification, rt::PushEventKind::TokenRegistered,
                          rt::PushEventKind::TokenRegistrationFailed})
            push.on(kind, [](const rt::PushEvent&) {});
        push.registerApp(addresses_.pushAppId, addresses_.pushSender, true);
    }
    auto& rating = devices_.rating;
    if (rating.supported()) {
        rating.create("", kRatePromptTitle, kRatePromptCreateMessage);
        rating.setAutoPrompt(false);
        rating.setPageOpener(guarded([this] {
            if (!addresses_.ratingPage.empty()) platform_.browser.open(addresses_.ratingPage);
        }));
    }
    auto& social = devices_.social;
    if (social.supported() && social.networkSupported()) {
        social.init(addresses_.socialAppId, "");
        for (auto kind : {rt::SocialEventKind::LoggedIn, rt::SocialEventKind::LoggedOut,
                          rt::SocialEventKind::LogInCancelled, rt::SocialEventKind::LogInFailed})
            social.on(kind, [](const rt::SocialEvent&) {});
    }
}

void AppShell::titleScript() {
    auto button = frameChild("Titlecontinue");
    if (!button) {
        log("the title screen has no Titlecontinue");
        return;
    }
    button->setButtonMode(true);
    button->addEventListener(rt::EventType::Click, "Titlecontinuefun",
                             onEvent([this](rt::Event&) { Titlecontinuefun(); }));
}

void AppShell::Titlecontinuefun() { shellClip->gotoAndStop("Levels"); }

void AppShell::levelsScript() {
    if (levelsSetUp_) return;
    levelsSetUp_ = true;

    auto& life = platform_.lifecycle;
    life.setIdleThreshold(addresses_.idleSeconds);
    life.onIdle(guarded([this] { userIdele(); }));

    popupmc = rt::Clip::fromSymbol(art_, "popupMc");
    popupmc->setVisible(false);
    life.onDeactivate(guarded([this] { deActivate(); }));
    if (auto b = popupmc->child("quit"))
        b->addEventListener(rt::EventType::MouseDown, "quitFun", onEvent([this](rt::Event&) { quitFun(); }));
    if (auto b = popupmc->child("continu"))
        b->addEventListener(rt::EventType::MouseDown, "continueFun",
                            onEvent([this](rt::Event&) { continueFun(); }));

    shellClip->stop();
    if (auto pre = frameChild("pre_img")) pre->setVisible(false);
    if (devices_.registerLevelClasses) devices_.registerLevelClasses();
    Main_gamearr = {};
    Temp_gamearr.clear();
    fun();

    promoclip = rt::Clip::fromSymbol(art_, "Promoclip");
    loadimg = rt::Clip::fromSymbol(art_, "Loadimg");
    loadimg->gotoAndStop(1);
    temprocliparr.clear();
    loadimgarr.clear();
    promocliparr.clear();
    abarr = {"", addresses_.storage + "Promo/QZ_intro_", addresses_.storage + "Promo/QZ_endcon_"};

    numTotalLevels = kLevels;

    auto icons = frameChild("icon_clip1");
    auto picture = frameChild("icon_clip2");
    if (icons) icons->stop();
    if (picture) {
        picture->stop();
        if (auto mc = picture->child("mc")) mc->stop();
        picture->addEventListener(rt::EventType::MouseDown, "checkGameEntryStatus",
                                  onEvent([this](rt::Event&) { checkGameEntryStatus(); }));
    }
    for (const char* name : {"L1", "L2"}) {
        if (auto arrow = frameChild(name))
            arrow->addEventListener(rt::EventType::MouseDown, "funNavigate",
                                    onEvent([this](rt::Event& e) { funNavigate(e.currentTarget); }));
    }
    if (auto l1 = frameChild("L1")) l1->setVisible(false);
    selectGame();

    selectedLevel = 1;
}

}  // namespace wm::shell
