#include "tests/levels/level02/views_a/views_rig.h"

#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views/a/views_a_needs.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level02::test {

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
        return wm::test::generatedPackage(needs);
    }();
    return made;
}

}  // namespace

ViewsRig::ViewsRig() : KitRig(2) { usePackage(viewsPackage()); }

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
    writeSave(wm::test::savedGame(label, flags, items));
    show(std::make_unique<GameMc2>());
    continueGame();
    game->effctsound = true;  // whatever the sound panel made of it
}

void ViewsRig::take(const std::string& path) {
    tap(path);
    run(2000);
}

}  // namespace wm::levels::level02::test
