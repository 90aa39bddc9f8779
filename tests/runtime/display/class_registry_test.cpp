/*
 * Gives one name both a registered factory and a package symbol, and checks that createByName
 * takes the factory, falls back on the symbol where there is no factory, and otherwise returns
 * null and names the missing class on stderr.
 */
#include <gtest/gtest.h>

#include "tests/support/package_build.h"
#include "runtime/display/class_registry.h"

namespace wm::rt {
namespace {

TEST(ClassRegistry, AppClassesWinOverPackageSymbols) {
    // The registry is one instance shared by the whole process, so it is emptied before and after
    // to keep factories from leaking between tests.
    ClassRegistry::instance().reset();
    wm::test::PackageBuilder b;
    b.box("soundMc1", 10, 10);
    b.box("tweenMc1", 10, 10, 3);
    PackagePtr pkg = b.done();
    registerFactory("soundMc1", [] { return Clip::create("app panel"); });
    ClipPtr panel = createByName("soundMc1", pkg);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name(), "app panel");
    ClipPtr drag = createByName("tweenMc1", pkg);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->totalFrames(), 3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(createByName("nothing", pkg), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nothing"), std::string::npos);
    ClassRegistry::instance().reset();
    EXPECT_FALSE(ClassRegistry::instance().hasFactory("soundMc1"));
}

}  // namespace
}  // namespace wm::rt
