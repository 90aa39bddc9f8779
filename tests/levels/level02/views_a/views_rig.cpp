#include "tests/levels/level02/views_a/views_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/manifest/needs.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views_a/views_a_needs.h"
#include "runtime/files/save_file.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::levels::level02::test {

namespace amf = rt::amf;

namespace {

// The close-up the tests open from a view, so that it can be closed again.
constexpr kit::ClipNeed kCloseButton[] = {{.path = "closeBtn"}};
constexpr kit::SceneNeeds kCloseUp[] = {{"iner1", kCloseButton}};

// Made once: the same needs always give the same package.
rt::PackagePtr viewsPackage() {
    static const rt::PackagePtr made = [] {
        kit::Needs needs = kit::levelPackageNeeds({.level = kLevel,
                                                   .labels = labelTable(),
                                                   .pictures = 45,
                                                   .scenes = viewSceneNeedsA(),
                                                   .sounds = viewSoundsA()});
        kit::addNeeds(needs, {.level = kLevel, .pictures = 45, .scenes = kCloseUp});
        tools::Generated g = tools::generatePackage(needs);
        for (const std::string& f : g.faults) ADD_FAILURE() << f;
        return std::make_shared<rt::Package>(std::move(g.package));
    }();
    return made;
}

}  // namespace

ViewsRig::ViewsRig() {
    package = viewsPackage();
    sound.addPackage(package);
}

// A clip or label the package lacks, a flag the level does not know: the level says so.
ViewsRig::~ViewsRig() {
    for (const std::string& w : warnings) ADD_FAILURE() << w;
}

void ViewsRig::startAt(const std::string& label, const std::vector<std::string>& flags,
                       const std::vector<int>& items) {
    continueAt(label, flags, items);
    ASSERT_EQ(this->label(), label);
}

void ViewsRig::continueAt(const std::string& label, const std::vector<std::string>& flags,
                          const std::vector<int>& items) {
    amf::Value v = amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", label);
    for (const std::string& f : flags) v.set(f, true);
    int k = 1;
    for (int item : items)
        v.set("inven" + std::to_string(k++), amf::Value::array({true, true, item, "i" + std::to_string(item)}));
    rt::files::SaveFile file(*folder, "QZ_pref2.conf");
    ASSERT_TRUE(file.write(v).ok);

    clip = rt::Clip::fromSymbol(package, "Level");
    clip->setName("gameMc");
    owned = std::make_unique<GameMc2>();
    game = owned.get();
    game->log = [this](const std::string& w) { warnings.push_back(w); };
    shell->level = game;
    game->init(clip, *shell);
    game->clipState().classInstance = game;
    clip->setY(60);
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("add");
    continueGame();
    game->effctsound = true;  // whatever the sound panel made of it
}

void ViewsRig::drop(int k, const std::string& path) {
    rt::ClipPtr target = at(path);
    ASSERT_TRUE(target) << "no clip " << path << " at " << label();
    loop.pointerDown(centre(game->slotClip(k)));
    const rt::Point p = centre(target);
    moveTo(p);
    up(p);
}

void ViewsRig::turnTo(const std::string& dialPath, int frame) {
    rt::ClipPtr dial = at(dialPath);
    ASSERT_TRUE(dial) << "no dial " << dialPath;
    for (int i = 0; i < dial->totalFrames() && dial->currentFrame() != frame; ++i) tapClip(dial);
    ASSERT_EQ(dial->currentFrame(), frame) << dialPath;
}

void ViewsRig::take(const std::string& path) {
    tap(path);
    run(2000);
}

bool ViewsRig::inBar(int picture) const { return slotOf(picture) != 0; }

int ViewsRig::slotOf(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k)
        if (game->bar().slot(k).placed && game->bar().slot(k).frame == picture) return k;
    return 0;
}

int ViewsRig::played(const std::string& sound) const {
    const std::vector<std::string> all = playedSounds();
    return static_cast<int>(std::count(all.begin(), all.end(), sound));
}

int ViewsRig::frame(const std::string& path) const {
    rt::ClipPtr c = at(path);
    return c ? c->currentFrame() : 0;
}

}  // namespace wm::levels::level02::test
