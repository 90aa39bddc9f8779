#include "bank_rig.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "kit/manifest/needs.h"
#include "levels/level02/rooms/rooms_needs.h"
#include "levels/level02/tables/level_tables.h"
#include "runtime/files/save_file.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::test {

namespace fs = std::filesystem;

void BankShell::rootcallfunction() {
    calls.push_back("rootcallfunction");
    if (!level || !level->clipState().removegame) return;
    level->clipState().removegame = false;
    level->clipState().sount = false;
    level->clearClockId();
    platform_.sound.stopAll();
    for (int i = 0; i < shellClip->numChildren(); ++i) {
        rt::ClipPtr c = shellClip->childAt(i);
        if (c->name() != "gameMc") continue;
        c->gotoAndStop("start");
        shellClip->removeChild(c);
        break;
    }
}

namespace {

rt::PackagePtr buildPackage(std::span<const kit::SceneNeeds> extra) {
    namespace l2 = levels::level02;
    kit::LevelNeeds rooms{.level = l2::kLevel,
                          .labels = l2::labelTable(),
                          .pictures = static_cast<int>(l2::strInventoryObject().size()) - 1,
                          .scenes = l2::roomSceneNeeds()};
    kit::Needs needs = kit::levelPackageNeeds(rooms);
    kit::addNeeds(needs, kit::LevelNeeds{.level = l2::kLevel, .pictures = rooms.pictures, .scenes = extra});
    tools::Generated g = tools::generatePackage(needs);
    for (const std::string& f : g.faults) ADD_FAILURE() << f;
    auto pkg = std::make_shared<rt::Package>(std::move(g.package));
    pkg->file = "level02-rooms-test";
    return pkg;
}

// The same needs give the same package: built once per set of extras.
rt::PackagePtr bankPackage(std::span<const kit::SceneNeeds> extra) {
    static std::map<const void*, rt::PackagePtr> built;
    rt::PackagePtr& p = built[extra.data()];
    if (!p) p = buildPackage(extra);
    return p;
}

}  // namespace

BankRig::BankRig(std::span<const kit::SceneNeeds> extra) {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("wm-bank-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    folder = std::make_unique<rt::files::PrivateFolder>(dir / "private");
    platform.reset(new shell::PlatformServices{stage, clock, loop.timers(), loop.tweens(), loop.lifecycle(), sound,
                                               *folder, downloads, browser, settings});
    shell = std::make_unique<BankShell>(*platform);
    shell->shellClip = rt::Clip::create("shell");
    stage.root()->addChild(shell->shellClip);
    package = bankPackage(extra);
    sound.addPackage(package);
    loop.addPoller([this] { sound.update(); });

    clip = rt::Clip::fromSymbol(package, "Level");
    clip->setName("gameMc");
    game = std::make_unique<levels::GameMc2>();
    game->log = [this](const std::string& w) { warnings.push_back(w); };
    shell->level = game.get();
    game->init(clip, *shell);
    game->clipState().classInstance = game.get();
    clip->setY(60);
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("add");
}

BankRig::~BankRig() {
    // a flag set that the level does not save would be lost at the next Continue
    for (const std::string& w : warnings)
        if (w.find("is not one of the level's flags") != std::string::npos) ADD_FAILURE() << w;
    game.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void BankRig::newGame() {
    run(500);  // the intros reach their last frames
    tap("btnPlay");
    ASSERT_EQ(label(), "inst");
    run(500);
    tap("backbtn");
    ASSERT_EQ(label(), "main1");
}

void BankRig::continueWith(const rt::amf::Value& save) {
    rt::files::SaveFile f(*folder, "QZ_pref2.conf");
    ASSERT_TRUE(f.write(save).ok);
    clip->gotoAndStop("add");  // back through "start", which reads the file
    run(500);
    tap("btnContinue");
}

void BankRig::enter(const std::string& label) { clip->gotoAndStop(label); }

void BankRig::set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) game->setFlag(f);
}

rt::Point BankRig::centre(const std::string& path) const {
    rt::ClipPtr c = at(path);
    if (!c) return {-1, -1};
    rt::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

void BankRig::tap(const std::string& path) {
    ASSERT_TRUE(at(path)) << "no clip " << path << " at " << label();
    const rt::Point p = centre(path);
    loop.pointerDown(p);
    loop.pointerUp(p);
}

void BankRig::press(const std::string& path) {
    ASSERT_TRUE(at(path)) << "no clip " << path << " at " << label();
    loop.pointerDown(centre(path));
}

int BankRig::frameOf(const std::string& path) const {
    rt::ClipPtr c = at(path);
    return c ? c->currentFrame() : 0;
}

bool BankRig::shows(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        const kit::Slot& s = game->bar().slot(k);
        if (s.placed && s.visible && s.frame == picture) return true;
    }
    return false;
}

rt::amf::Value BankRig::readSave() const {
    rt::files::SaveFile f(*folder, "QZ_pref2.conf");
    rt::files::ReadResult r = f.read();
    EXPECT_TRUE(r.ok()) << r.message;
    return r.value;
}

std::vector<std::string> BankRig::playedSounds() const {
    std::vector<std::string> out;
    for (const auto& p : audio->played()) out.push_back(p.name);
    return out;
}

}  // namespace wm::test
