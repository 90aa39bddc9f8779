/*
 * Stands up a level game on a test stage with a fake shell, a private temporary folder and
 * recorded sound, then drives it with pointer events and run time. The constructor wires the
 * services, open() creates the game and puts its clip on the stage, and newGame() or
 * continueGame() gets past the start screens. The game object belongs to owned; game, spy and the
 * shell's level are plain pointers into it, so they last only as long as it does.
 */
#include "tests/kit/kit_rig.h"

#include <gtest/gtest.h>

#include <random>

#include "runtime/amf/codec.h"
#include "runtime/files/save_file.h"
#include "levels/level01/tables/level01_tables.h"
#include "tests/kit/level01_package.h"

namespace wm::test {

namespace fs = std::filesystem;

// The call is recorded even when nothing is removed. The teardown runs only if the level has
// raised removegame, and lowering it first makes a repeated call record and return.
void FakeShell::rootcallfunction() {
    calls.push_back("rootcallfunction");
    if (!level || !level->clipState().removegame) return;
    level->clipState().removegame = false;
    level->clipState().sount = false;
    level->clearClockId();
    platform_.sound.stopAll();
    // back to "start", then off the screen
    for (int i = 0; i < shellClip->numChildren(); ++i) {
        rt::ClipPtr c = shellClip->childAt(i);
        if (c->name() != "gameMc") continue;
        // The clip goes to "start" while it is still a child of the shell, and reopen() later adds
        // this same clip again.
        c->gotoAndStop("start");
        shellClip->removeChild(c);
        // Removing a child shifts the indices that the loop is walking, so it must end here.
        break;
    }
}

KitRig::KitRig() {
    std::random_device rd;
    // Random numbers in the name keep rigs in parallel test processes out of each other's folders.
    dir = fs::temp_directory_path() / ("wm-kit-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    folder = std::make_unique<rt::files::PrivateFolder>(dir / "private");
    // The services are listed by position and *folder is dereferenced here, so the folder must be
    // created first; the shell in turn needs *platform.
    platform.reset(new shell::PlatformServices{stage, clock, loop.timers(), loop.tweens(), loop.lifecycle(), sound,
                                               *folder, downloads, browser, settings});
    shell = std::make_unique<FakeShell>(*platform);
    shell->shellClip = rt::Clip::create("shell");
    stage.root()->addChild(shell->shellClip);
    package = level01TestPackage();
    sound.addPackage(package);
    // The poller captures this, so the rig has to stay at one address while its loop runs.
    loop.addPoller([this] { sound.update(); });
}

KitRig::~KitRig() {
    // With an error_code, a failed delete is ignored; an exception leaving the destructor would
    // end the whole run.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TestLevel::TestLevel(int level) : kit::GameMc(tablesFor(level)) {}

// Other levels borrow level 1's tables and change only the number, so a difference seen between
// levels comes from that number. It runs before the GameMc base exists and must not touch the
// object's state.
kit::LevelTables TestLevel::tablesFor(int level) {
    kit::LevelTables t = levels::level01::level01Tables();
    t.level = level;
    return t;
}

void KitRig::open(int level) {
    clip = rt::Clip::fromSymbol(package, "Level");
    clip->setName("gameMc");
    if (level == 1) {
        auto g = std::make_unique<TestGameMc1>();
        // spy is taken while the concrete type is still known. Moving the unique_ptr into owned
        // does not move the object, so the pointer stays good.
        spy = &g->spy;
        owned = std::move(g);
    } else {
        auto g = std::make_unique<TestLevel>(level);
        spy = &g->spy;
        owned = std::move(g);
    }
    game = owned.get();
    // Set before init() so that warnings logged during it are collected too.
    game->log = [this](const std::string& w) { warnings.push_back(w); };
    shell->level = game;
    game->init(clip, *shell);
    game->clipState().classInstance = game;
    clip->setY(60);
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("add");
}

// Puts the same clip and game object back without another init(), so what the game holds in memory
// carries over.
void KitRig::reopen() {
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("start");
}

rt::ClipPtr KitRig::at(const std::string& path) const { return clip ? clip->find(path) : nullptr; }

rt::Point KitRig::centre(const rt::ClipPtr& c) const {
    rt::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

void KitRig::tapClip(const rt::ClipPtr& c) {
    ASSERT_TRUE(c);
    // The point is measured once, before the press, because pressing may move, hide or replace the
    // clip.
    const rt::Point p = centre(c);
    loop.pointerDown(p);
    loop.pointerUp(p);
}

void KitRig::tap(const std::string& path) {
    rt::ClipPtr c = at(path);
    ASSERT_TRUE(c) << "no clip " << path << " at " << label();
    tapClip(c);
}

void KitRig::down(const std::string& path) {
    rt::ClipPtr c = at(path);
    ASSERT_TRUE(c) << "no clip " << path << " at " << label();
    loop.pointerDown(centre(c));
}

// Play leads to "inst", and the back button there leads on into the game. Each button is looked up
// only after its screen has had time to run.
void KitRig::newGame() {
    run(500);  // the intros reach their last frames
    const rt::Point play = centre(at("btnPlay"));
    loop.pointerDown(play);
    loop.pointerUp(play);
    ASSERT_EQ(label(), "inst");
    run(500);
    const rt::Point back = centre(at("backbtn"));
    loop.pointerDown(back);
    loop.pointerUp(back);
}

void KitRig::continueGame() {
    run(500);
    const rt::Point p = centre(at("btnContinue"));
    loop.pointerDown(p);
    loop.pointerUp(p);
}

void KitRig::writeSave(const rt::amf::Value& v) {
    rt::files::SaveFile f(*folder, "QZ_pref1.conf");
    ASSERT_TRUE(f.write(v).ok);
}

rt::amf::Value KitRig::readSave() const {
    rt::files::SaveFile f(*folder, "QZ_pref1.conf");
    rt::files::ReadResult r = f.read();
    // A fatal assertion cannot be used in a function that returns a value, so a failed read is
    // reported and r.value is still returned.
    EXPECT_TRUE(r.ok()) << r.message;
    return r.value;
}

std::vector<std::string> KitRig::playedSounds() const {
    std::vector<std::string> out;
    for (const auto& p : audio->played()) out.push_back(p.name);
    return out;
}

}  // namespace wm::test
