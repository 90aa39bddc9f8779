#include "tests/levels/level01/close_views_1/views_rig.h"

#include <gtest/gtest.h>

#include "levels/level01/views/a/views_a.h"
#include "tests/levels/level01/close_views_1/views_package.h"

namespace wm::levels::level01::test {

namespace {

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

ViewsRig::ViewsRig() { usePackage(viewsPackage()); }

void ViewsRig::startAt(const std::string& label, const std::vector<const char*>& flags,
                       const std::vector<int>& items) {
    writeSave(wm::test::savedGame(label, {flags.begin(), flags.end()}, items));
    show(std::make_unique<ViewsGame>());
    game->effctsound = true;
    continueGame();
    game->effctsound = true;  // whatever the sound panel made of it
    ASSERT_EQ(this->label(), label);
}

}  // namespace wm::levels::level01::test
