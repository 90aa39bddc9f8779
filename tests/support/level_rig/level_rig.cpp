/*
 * Lets a test play a level by clip path on top of PlatformRig. The package goes in first, then
 * show binds a level object to a new clip; after that newGame or continueGame passes the intro
 * screens. Taps, drops and dial turns look their path up afresh on the current clip and fail the
 * test when it finds nothing. An ASSERT here ends only the helper it stands in, not the calling
 * test.
 */
#include "tests/support/level_rig/level_rig.h"

#include <gtest/gtest.h>

#include "kit/inventory/bar.h"
#include "runtime/files/save_file.h"

namespace wm::test {

namespace amf = rt::amf;

amf::Value savedGame(const std::string& label, const std::vector<std::string>& flags, const std::vector<int>& items) {
    amf::Value v = amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", label);
    for (const std::string& f : flags) v.set(f, true);
    int k = 1;
    // Items {5, 7} become inven1 = [true, true, 5, "i5"] and inven2 = [true, true, 7, "i7"].
    for (int item : items)
        v.set("inven" + std::to_string(k++), amf::Value::array({true, true, item, "i" + std::to_string(item)}));
    return v;
}

LevelRig::LevelRig(int saveLevel, const PlatformOptions& options)
    : PlatformRig(options), saveName_("QZ_pref" + std::to_string(saveLevel) + ".conf") {
    shell = std::make_unique<RecordingShell>(*platform);
    shell->shellClip = rt::Clip::create("shell");
    stage.root()->addChild(shell->shellClip);
}

// Members die in reverse order, so without this, warnings would go before the level whose log
// writes to it.
LevelRig::~LevelRig() { owned.reset(); }

void LevelRig::usePackage(rt::PackagePtr pkg) {
    package = std::move(pkg);
    sound.addPackage(package);
}

void LevelRig::show(std::unique_ptr<kit::GameMc> g) {
    clip = rt::Clip::fromSymbol(package, "Level");
    clip->setName("gameMc");
    owned = std::move(g);
    game = owned.get();
    // Set ahead of init, so that anything logged while binding is kept too.
    game->log = [this](const std::string& w) { warnings.push_back(w); };
    shell->level = game;
    game->init(clip, *shell);
    game->clipState().classInstance = game;
    // A level clip 420 high, as in the level 1 test package, then ends at 480, the bottom of the
    // stage.
    clip->setY(60);
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("add");
}

void LevelRig::newGame() {
    run(500);  // the intros reach their last frames
    tap("btnPlay");
    ASSERT_EQ(label(), "inst");
    run(500);
    tap("backbtn");
}

void LevelRig::continueGame() {
    run(500);
    tap("btnContinue");
}

rt::Point LevelRig::centre(const std::string& path) const {
    rt::ClipPtr c = at(path);
    if (!c) return {-1, -1};
    return centre(c);
}

void LevelRig::tap(const std::string& path) {
    rt::ClipPtr c = at(path);
    ASSERT_TRUE(c) << "no clip " << path << " at " << label();
    tapAt(c);
}

void LevelRig::down(const std::string& path) {
    rt::ClipPtr c = at(path);
    ASSERT_TRUE(c) << "no clip " << path << " at " << label();
    downAt(c);
}

int LevelRig::frameOf(const std::string& path) const {
    rt::ClipPtr c = at(path);
    return c ? c->currentFrame() : 0;
}

void LevelRig::drop(int slot, const std::string& path) {
    rt::ClipPtr target = at(path);
    ASSERT_TRUE(target) << "no clip " << path << " at " << label();
    dropAt(slot, centre(target));
}

void LevelRig::dropAt(int slot, rt::Point p) {
    rt::ClipPtr from = game->slotClip(slot);
    ASSERT_TRUE(from) << "no slot " << slot;
    downAt(from);
    // The pointer travels to p before the release, so the level sees a drag and not just a press
    // and a distant release.
    moveTo(p);
    up(p);
}

void LevelRig::dropItem(int picture, const std::string& path) {
    const int slot = slotWith(picture);
    ASSERT_NE(slot, 0) << "item " << picture << " is not in the bar";
    drop(slot, path);
}

void LevelRig::turnTo(const std::string& dialPath, int frame) {
    rt::ClipPtr dial = at(dialPath);
    ASSERT_TRUE(dial) << "no dial " << dialPath;
    // A dial already on frame gets no tap. One that never reaches it gets totalFrames taps, 11 for
    // the test package's Dial, and then the check below fails.
    for (int i = 0; i < dial->totalFrames() && dial->currentFrame() != frame; ++i) tapAt(dial);
    ASSERT_EQ(dial->currentFrame(), frame) << dialPath;
}

int LevelRig::slotWith(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        const kit::Slot& s = game->bar().slot(k);
        if (s.placed && s.frame == picture) return k;
    }
    return 0;
}

// An item in a hidden slot counts for slotWith but not here, so inBar can be true while shows is
// false.
int LevelRig::shownSlotWith(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        const kit::Slot& s = game->bar().slot(k);
        if (s.placed && s.visible && s.frame == picture) return k;
    }
    return 0;
}

void LevelRig::writeSave(const amf::Value& v) {
    // The name follows saveLevel, not the level shown: a rig made with 1 uses QZ_pref1.conf
    // whichever level is open.
    rt::files::SaveFile f(*folder, saveName_);
    ASSERT_TRUE(f.write(v).ok);
}

amf::Value LevelRig::readSave() const {
    rt::files::SaveFile f(*folder, saveName_);
    rt::files::ReadResult r = f.read();
    EXPECT_TRUE(r.ok()) << r.message;
    return r.value;
}

}  // namespace wm::test
