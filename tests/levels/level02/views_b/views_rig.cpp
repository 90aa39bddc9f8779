#include "tests/levels/level02/views_b/views_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views/b/views_b_needs.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level02::test {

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
        return wm::test::generatedPackage(needs);
    }();
    return made;
}

}  // namespace

ViewsRig::ViewsRig() : LevelRig(2, {.stem = "wm-l2b"}) { usePackage(viewsPackage()); }

ViewsRig::~ViewsRig() {
    // a flag the level does not know, a clip or label the package lacks: the level says so
    for (const std::string& w : warnings) ADD_FAILURE() << w;
}

void ViewsRig::startAt(const std::string& label, std::initializer_list<const char*> flags,
                       std::initializer_list<int> items) {
    writeSave(wm::test::savedGame(label, {flags.begin(), flags.end()}, items));
    show(std::make_unique<GameMc2>());
    continueGame();
    game->effctsound = true;  // whatever the sound panel made of it
    ASSERT_EQ(this->label(), label);
}

void ViewsRig::taps(const std::string& parent, std::initializer_list<const char*> children) {
    for (const char* c : children) tap(parent + "/" + c);
}

bool ViewsRig::shownInBar(int picture) const {
    const int k = slotWith(picture);
    return k && game->bar().slot(k).visible;
}

}  // namespace wm::levels::level02::test
