/*
 * Builds one package for a group of close views and two room views, and runs a game on it with the
 * level's real scene handlers. Both constructors choose the package, open it, hook the spy's scene
 * callback and only then start or continue the game, so the first scene already reaches the
 * handlers. For each label the callback receives, it first binds a room's copy of a close view's
 * clip, then looks the label up in the scene table.
 */
#include "tests/levels/level01/close_views_2/views_rig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "kit/manifest/needs.h"
#include "levels/level01/common/need_parts.h"
#include "levels/level01/level01_clues.h"
#include "levels/level01/views/b/views_b_needs.h"
#include "levels/level01/views/b/room_copies.h"
#include "levels/level01/scenes/scene_table.h"
#include "levels/level01/tables/level01_tables.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::test {

namespace {

namespace amf = rt::amf;
using kit::SceneNeeds;

// The room views bind their copies of the close views' clips by name.
constexpr struct {
    const char* room;
    const char* clip;
} kRoomCopies[] = {{"main7", "fmain7_cupboard"}, {"main12", "fmain12_handle"}};

// The first row with this label ends the search; a label without a row runs nothing.
void runHandler(levels::GameMc1& g, const std::string& label) {
    for (const levels::level01::SceneEntry& e : levels::level01::closeViewScenes2())
        if (label == e.label) return e.run(g);
}

}  // namespace

rt::PackagePtr views2Package() {
    static rt::PackagePtr pkg = [] {
        // Static, like waits below, so the rows outlive the lambda and a view of them kept by the
        // level or the package would stay valid.
        static std::vector<SceneNeeds> scenes;
        for (const SceneNeeds& s : levels::level01::closeViewNeeds2()) scenes.push_back(s);
        for (const auto& copy : kRoomCopies)
            scenes.push_back(
                {copy.room, levels::level01::need_parts::clipAndBelow(levels::level01::closeViewNeeds2(), copy.clip)});
        // the level's "Locked until ..." words of these views, which their bindings show and hide
        static std::vector<kit::WaitNeed> waits;
        for (const kit::WaitNeed& w : levels::level01::waitNeeds())
            for (const SceneNeeds& s : levels::level01::closeViewNeeds2())
                if (std::string_view(s.label) == w.scene) {
                    waits.push_back(w);
                    // One match is enough: without the break, a wait whose scene has two need rows
                    // would be added twice.
                    break;
                }
        kit::LevelNeeds level{.level = 1, .labels = levels::level01::labelTable(), .pictures = 47,
                              .scenes = scenes, .sounds = levels::level01::closeViewSounds2(), .waits = waits};
        return wm::test::generatedPackage(kit::levelPackageNeeds(level), "views2-test");
    }();
    return pkg;
}

amf::Value savedGame(const std::string& label, std::initializer_list<int> items,
                     std::initializer_list<const char*> flags) {
    // The shared builder takes flags before items, the reverse of this signature; the braces turn
    // the pointer pair into its list of flags.
    return test::savedGame(label, {flags.begin(), flags.end()}, items);
}

ViewsRig::ViewsRig() {
    usePackage(views2Package());
    open();
    useRealHandlers();
    newGame();
}

ViewsRig::ViewsRig(const amf::Value& save) {
    usePackage(views2Package());
    writeSave(save);
    open();
    useRealHandlers();
    continueGame();
}

void ViewsRig::useRealHandlers() {
    spy->onScene = [](kit::GameMc& game, const std::string& label) {
        auto& g = static_cast<levels::GameMc1&>(game);
        for (const auto& copy : kRoomCopies)
            if (label == copy.room) levels::level01::bindAsCloseView(g, g.child(copy.clip));
        runHandler(g, label);
    };
}

void ViewsRig::enter(const std::string& label) {
    ASSERT_TRUE(clip->hasLabel(label)) << label;
    clip->gotoAndStop(label);
    run(1);
}

bool ViewsRig::shown(int picture) const {
    // slotWith gives 0 for a picture that is not in the bar, and the && then keeps slotClip from
    // being asked for slot 0.
    const int k = slotWith(picture);
    return k && game->slotClip(k)->visible();
}

}  // namespace wm::test
