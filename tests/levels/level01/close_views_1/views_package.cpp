/*
 * Turns the close views' needs into one package: the scene list is copied, extended by two clips
 * for "main2", wrapped as level 1 and passed to the shared generator. The result is built on the
 * first call and shared by later callers.
 */
#include "tests/levels/level01/close_views_1/views_package.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/manifest/needs.h"
#include "levels/level01/common/need_parts.h"
#include "levels/level01/views/a/views_a_needs.h"
#include "levels/level01/tables/level01_tables.h"
#include "tests/support/level_rig/generated_package.h"

namespace wm::levels::level01::test {

namespace {

rt::PackagePtr makePackage() {
    std::vector<kit::SceneNeeds> scenes(closeViewNeeds1().begin(), closeViewNeeds1().end());
    // The room copies are cut from the close views' own needs, so both places describe the same
    // clip.
    for (const char* copy : {"fmain2_board", "fmain2_candy"})
        scenes.push_back({"main2", need_parts::clipAndBelow(closeViewNeeds1(), copy)});
    kit::LevelNeeds level{.level = 1, .labels = labelTable(), .pictures = 47, .scenes = scenes,
                          .sounds = closeViewSounds1()};
    return wm::test::generatedPackage(kit::levelPackageNeeds(level), "close-views-1-test-package");
}

}  // namespace

rt::PackagePtr viewsPackage() {
    static const rt::PackagePtr pkg = makePackage();  // the same needs always make the same package
    return pkg;
}

}  // namespace wm::levels::level01::test
