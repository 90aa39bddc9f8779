#include "tests/levels/level01/close_views_1/views_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "levels/level01/close_views_1/close_views_1.h"
#include "tests/levels/level01/close_views_1/views_package.h"

namespace wm::levels::level01::test {

namespace {

namespace amf = rt::amf;

// GameMc1 whose room views bind the copies of close-view clips they hold, as the rooms do.
class ViewsGame : public GameMc1 {
protected:
    void sceneHandler(const std::string& label) override {
        GameMc1::sceneHandler(label);
        if (label != "main2") return;
        for (const char* copy : {"fmain2_board", "fmain2_candy"}) bindCloseViewClip(*this, child(copy));
    }
};

}  // namespace

ViewsRig::ViewsRig() {
    package = viewsPackage();
    sound.addPackage(package);
}

void ViewsRig::startAt(const std::string& label, const std::vector<const char*>& flags,
                       const std::vector<int>& items) {
    amf::Value v = amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", label);
    for (const char* f : flags) v.set(f, true);
    int k = 1;
    for (int item : items) v.set("inven" + std::to_string(k++), amf::Value::array({true, true, item, "i" + std::to_string(item)}));
    writeSave(v);

    clip = rt::Clip::fromSymbol(package, "Level");
    clip->setName("gameMc");
    owned = std::make_unique<ViewsGame>();
    game = owned.get();
    game->log = [this](const std::string& w) { warnings.push_back(w); };
    shell->level = game;
    game->init(clip, *shell);
    game->clipState().classInstance = game;
    clip->setY(60);
    shell->shellClip->addChild(clip);
    clip->gotoAndStop("add");
    game->effctsound = true;
    continueGame();
    game->effctsound = true;  // whatever the sound panel made of it
    ASSERT_EQ(this->label(), label);
}

void ViewsRig::drop(int k, const std::string& path) {
    rt::ClipPtr target = at(path);
    ASSERT_TRUE(target) << "no clip " << path << " at " << this->label();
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

bool ViewsRig::inBar(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k)
        if (game->bar().slot(k).placed && game->bar().slot(k).frame == picture) return true;
    return false;
}

int ViewsRig::played(const std::string& sound) const {
    const std::vector<std::string> all = playedSounds();
    return static_cast<int>(std::count(all.begin(), all.end(), sound));
}

}  // namespace wm::levels::level01::test
