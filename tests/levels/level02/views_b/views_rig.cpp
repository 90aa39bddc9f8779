#include "tests/levels/level02/views_b/views_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "kit/manifest/needs.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views_b/views_b_needs.h"
#include "runtime/amf/value.h"
#include "runtime/files/save_file.h"
#include "shell/contract/shell_services.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::levels::level02::test {

namespace fs = std::filesystem;
namespace amf = rt::amf;

// Takes what the level asks and does nothing with it, but the skip's action.
class ViewsRig::Shell : public shell::ShellServices {
public:
    explicit Shell(shell::PlatformServices& p) : platform_(p) {}
    void skipcallfunction(const std::function<void()>& action, const std::string&) override { action(); }
    void rootcallfunction() override {}
    void promocallfunction() override {}
    bool promo_finishload() const override { return finishload_; }
    void setPromo_finishload(bool on) override { finishload_ = on; }
    void promointrolistfun() override {}
    void gamecompletefunction() override {}
    void levelComplete() override {}
    void checkRFun() override {}
    void walktr(int) override {}
    void commentFun(int) override {}
    void timerFun(int, int) override {}
    void sFun() override {}
    std::string Game_url() const override { return {}; }
    std::string Game_Name() const override { return {}; }
    void sendGenericMessage() override {}
    shell::PlatformServices& platform() override { return platform_; }

private:
    shell::PlatformServices& platform_;
    bool finishload_ = false;
};

namespace {

// The close-up the tests open from a view, so that it can be closed again.
constexpr kit::ClipNeed kCloseButton[] = {{.path = "closeBtn"}};
constexpr kit::SceneNeeds kCloseUp[] = {{"iner8", kCloseButton}};

// Made once: the same needs always give the same package.
rt::PackagePtr viewsPackage() {
    static rt::PackagePtr made = [] {
        const kit::LevelNeeds level{.level = kLevel,
                                    .labels = labelTable(),
                                    .pictures = 45,
                                    .scenes = viewSceneNeedsB(),
                                    .sounds = viewSoundsB()};
        kit::Needs needs = kit::levelPackageNeeds(level);
        kit::addNeeds(needs, {.level = kLevel, .pictures = 45, .scenes = kCloseUp});
        tools::Generated g = tools::generatePackage(needs);
        for (const std::string& f : g.faults) ADD_FAILURE() << f;
        return std::make_shared<rt::Package>(std::move(g.package));
    }();
    return made;
}

}  // namespace

ViewsRig::ViewsRig() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("wm-l2b-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    folder_ = std::make_unique<rt::files::PrivateFolder>(dir_ / "private");
    platform_.reset(new shell::PlatformServices{stage_, clock_, loop_.timers(), loop_.tweens(), loop_.lifecycle(),
                                                sound_, *folder_, downloads_, browser_, settings_});
    shell_ = std::make_unique<Shell>(*platform_);
    shellClip_ = rt::Clip::create("shell");
    stage_.root()->addChild(shellClip_);
    package_ = viewsPackage();
    sound_.addPackage(package_);
    loop_.addPoller([this] { sound_.update(); });
}

ViewsRig::~ViewsRig() {
    // a flag the level does not know, a clip or label the package lacks: the level says so
    for (const std::string& w : warnings) ADD_FAILURE() << w;
    game_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void ViewsRig::startAt(const std::string& label, std::initializer_list<const char*> flags,
                       std::initializer_list<int> items) {
    amf::Value v = amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", label);
    for (const char* f : flags) v.set(f, true);
    int k = 1;
    for (int item : items)
        v.set("inven" + std::to_string(k++), amf::Value::array({true, true, item, "i" + std::to_string(item)}));
    rt::files::SaveFile file(*folder_, "QZ_pref2.conf");
    ASSERT_TRUE(file.write(v).ok);

    clip_ = rt::Clip::fromSymbol(package_, "Level");
    clip_->setName("gameMc");
    game_ = std::make_unique<GameMc2>();
    game_->log = [this](const std::string& w) { warnings.push_back(w); };
    game_->init(clip_, *shell_);
    game_->clipState().classInstance = game_.get();
    clip_->setY(60);
    shellClip_->addChild(clip_);
    clip_->gotoAndStop("add");
    run(500);  // Continue's intro reaches its last frame
    tap("btnContinue");
    game_->effctsound = true;  // whatever the sound panel made of it
    ASSERT_EQ(this->label(), label);
}

int ViewsRig::frameOf(const std::string& path) const {
    rt::ClipPtr c = at(path);
    return c ? c->currentFrame() : 0;
}

namespace {
rt::Point centre(const rt::ClipPtr& c) {
    const rt::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}
}  // namespace

void ViewsRig::tap(const std::string& path) {
    rt::ClipPtr c = at(path);
    ASSERT_TRUE(c) << "no clip " << path << " at " << label();
    loop_.pointerDown(centre(c));
    loop_.pointerUp(centre(c));
}

void ViewsRig::taps(const std::string& parent, std::initializer_list<const char*> children) {
    for (const char* c : children) tap(parent + "/" + c);
}

void ViewsRig::drop(int k, const std::string& path) {
    rt::ClipPtr target = at(path);
    ASSERT_TRUE(target) << "no clip " << path << " at " << label();
    dropAt(k, centre(target));
}

void ViewsRig::dropAt(int k, rt::Point p) {
    rt::ClipPtr slot = game_->slotClip(k);
    ASSERT_TRUE(slot) << "no slot " << k;
    loop_.pointerDown(centre(slot));
    loop_.pointerMove(p);
    loop_.pointerUp(p);
}

void ViewsRig::turnTo(const std::string& dialPath, int frame) {
    rt::ClipPtr dial = at(dialPath);
    ASSERT_TRUE(dial) << "no dial " << dialPath;
    for (int i = 0; i < dial->totalFrames() && dial->currentFrame() != frame; ++i) tap(dialPath);
    ASSERT_EQ(dial->currentFrame(), frame) << dialPath;
}

bool ViewsRig::inBar(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k)
        if (game_->bar().slot(k).placed && game_->bar().slot(k).frame == picture) return true;
    return false;
}

bool ViewsRig::shownInBar(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        const kit::Slot& s = game_->bar().slot(k);
        if (s.placed && s.frame == picture) return s.visible;
    }
    return false;
}

int ViewsRig::played(const std::string& sound) const {
    int n = 0;
    for (const auto& p : audio_->played())
        if (p.name == sound) ++n;
    return n;
}

}  // namespace wm::levels::level02::test
