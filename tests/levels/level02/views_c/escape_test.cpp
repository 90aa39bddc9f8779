// zoom61: entering it is the escape. The ending scene is asked for at once, the level stops, and
// the congratulation screen follows 200 ms later; the save file is left as it was until then.
#include <gtest/gtest.h>

#include "tests/levels/level02/views_c/views_rig.h"

namespace wm::levels::level02::test {
namespace {

TEST(BankEscape, EnteringZoom61AsksForTheEndingSceneStopsTheLevelAndShowsCongLater) {
    ViewsRig rig;
    rig.startAt("main6", {"handprint_hit"});
    rig.go("zoom61");
    ASSERT_EQ(rig.shell->calls.size(), 1u);
    EXPECT_EQ(rig.shell->calls[0], "promointrolistfun ending");
    EXPECT_EQ(rig.g().currentlabel, "zoom61");
    EXPECT_EQ(rig.g().backFrame, "main6");
    const kit::GameMc& level = rig.g();
    EXPECT_FALSE(rig.g().thisAccess->hasEventListener(rt::EventType::Click, &level, "zoomFun")) << "the level is stopped";
    EXPECT_EQ(rig.readSave().get("labelname").stringOr(""), "main6") << "the file is not written here";

    rig.run(150);
    EXPECT_EQ(rig.label(), "zoom61");
    rig.run(100);
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_FALSE(rig.locked());
}

}  // namespace
}  // namespace wm::levels::level02::test
