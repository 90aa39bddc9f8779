#include "tests/levels/level02/views_c/views_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "kit/manifest/needs.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views_c/views_c_needs.h"
#include "runtime/files/save_file.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::levels::level02::test {

namespace fs = std::filesystem;
namespace amf = rt::amf;

namespace {

// The item close-up the tests open from zoom47, with its close button.
constexpr kit::ClipNeed kCloseUp[] = {{.path = "closeBtn"}};
constexpr kit::SceneNeeds kExtra[] = {{"iner9", kCloseUp}};

rt::PackagePtr makePackage() {
    const int pictures = static_cast<int>(strInventoryObject().size()) - 1;
    kit::Needs needs = kit::levelPackageNeeds(kit::LevelNeeds{.level = kLevel,
                                                              .labels = labelTable(),
                                                              .pictures = pictures,
                                                              .scenes = viewSceneNeedsC(),
                                                              .sounds = viewSoundsC()});
    kit::addNeeds(needs, kit::LevelNeeds{.level = kLevel, .pictures = pictures, .scenes = kExtra});
    tools::Generated made = tools::generatePackage(needs);
    for (const std::string& f : made.faults) ADD_FAILURE() << f;
    auto pkg = std::make_shared<rt::Package>(std::move(made.package));
    pkg->file = "level02-views-c-test";
    return pkg;
}

rt::PackagePtr viewsPackage() {
    static const rt::PackagePtr pkg = makePackage();  // the same needs always make the same package
    return pkg;
}

}  // namespace

ViewsRig::ViewsRig() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("wm-bank-c-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    folder = std::make_unique<rt::files::PrivateFolder>(dir / "private");
    platform.reset(new shell::PlatformServices{stage, clock, loop.timers(), loop.tweens(), loop.lifecycle(), sound,
                                               *folder, downloads, browser, settings});
    shell = std::make_unique<RecordingShell>(*platform);
    shellClip = rt::Clip::create("shell");
    stage.root()->addChild(shellClip);
    package = viewsPackage();
    sound.addPackage(package);
    loop.addPoller([this] { sound.update(); });
}

ViewsRig::~ViewsRig() {
    game.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void ViewsRig::startAt(const std::string& label, const std::vector<const char*>& flags,
                       const std::vector<int>& items) {
    amf::Value v = amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", label);
    for (const char* f : flags) v.set(f, true);
    int k = 1;
    for (int item : items)
        v.set("inven" + std::to_string(k++), amf::Value::array({true, true, item, "i" + std::to_string(item)}));
    rt::files::SaveFile f(*folder, "QZ_pref2.conf");
    ASSERT_TRUE(f.write(v).ok);

    clip = rt::Clip::fromSymbol(package, "Level");
    clip->setName("gameMc");
    game = std::make_unique<GameMc2>();
    game->log = [this](const std::string& w) { warnings.push_back(w); };
    game->init(clip, *shell);
    game->clipState().classInstance = game.get();
    clip->setY(60);
    shellClip->addChild(clip);
    clip->gotoAndStop("add");
    run(500);  // the start screen's intros reach their last frames
    tap("btnContinue");
    ASSERT_EQ(this->label(), label);
}

rt::Point ViewsRig::centre(const rt::ClipPtr& c) const {
    rt::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

void ViewsRig::tap(const std::string& path) {
    rt::ClipPtr c = at(path);
    ASSERT_TRUE(c) << "no clip " << path << " at " << label();
    const rt::Point p = centre(c);
    loop.pointerDown(p);
    loop.pointerUp(p);
}

void ViewsRig::drop(int picture, const std::string& path) {
    rt::ClipPtr target = at(path);
    ASSERT_TRUE(target) << "no clip " << path << " at " << label();
    int slot = 0;
    for (int k = kit::InventoryBar::kSlots; k >= 1; --k)
        if (game->bar().slot(k).placed && game->bar().slot(k).frame == picture) slot = k;
    ASSERT_NE(slot, 0) << "item " << picture << " is not in the bar";
    loop.pointerDown(centre(game->slotClip(slot)));
    const rt::Point p = centre(target);
    loop.pointerMove(p);
    loop.pointerUp(p);
}

void ViewsRig::turnTo(const std::string& dialPath, int frame) {
    rt::ClipPtr dial = at(dialPath);
    ASSERT_TRUE(dial) << "no dial " << dialPath;
    for (int i = 0; i < dial->totalFrames() && dial->currentFrame() != frame; ++i) tap(dialPath);
    ASSERT_EQ(dial->currentFrame(), frame) << dialPath;
}

int ViewsRig::frameOf(const std::string& path) const {
    rt::ClipPtr c = at(path);
    return c ? c->currentFrame() : 0;
}

bool ViewsRig::inBar(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k)
        if (game->bar().slot(k).placed && game->bar().slot(k).frame == picture) return true;
    return false;
}

bool ViewsRig::shows(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        const kit::Slot& s = game->bar().slot(k);
        if (s.placed && s.visible && s.frame == picture) return true;
    }
    return false;
}

int ViewsRig::played(const std::string& name) const {
    int n = 0;
    for (const auto& p : audio->played()) n += p.name == name;
    return n;
}

rt::amf::Value ViewsRig::readSave() const {
    rt::files::SaveFile f(*folder, "QZ_pref2.conf");
    rt::files::ReadResult r = f.read();
    EXPECT_TRUE(r.ok()) << r.message;
    return r.value;
}

}  // namespace wm::levels::level02::test
