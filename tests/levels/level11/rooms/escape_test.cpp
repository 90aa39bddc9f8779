// The truck's ignition: the key only after the front, the state clips that open the truck's other
// views, and the way out once everything is done.
#include <gtest/gtest.h>

#include <algorithm>

#include "yard_rig.h"

namespace wm::test {
namespace {

// Looks for the name among the calls the rig's shell has recorded. It tells that a call was made,
// not when or how often.
bool called(const YardRig& r, const std::string& name) {
    return std::find(r.shell->calls.begin(), r.shell->calls.end(), name) != r.shell->calls.end();
}

TEST(Level11Escape, TheKeyWaitsForTheFrontAndTheStateClipsOpenTheTrucksViews) {
    YardRig r;
    r.continueAt("main7", {59});
    r.tap("zoom74");
    EXPECT_EQ(r.label(), "main7") << "gated until zoom77 was seen";
    r.tap("zoom77");
    EXPECT_TRUE(r.game->flag("s1"));
    r.drag(59, "truckkeyhole");
    EXPECT_FALSE(r.game->flag("i59_hit")) << "not before the screw driver at the front";
    r.tap("downbtn");
    r.tap("zoom74");
    EXPECT_EQ(r.label(), "zoom74");
}

// All that the ending asks for is already set except the key, so the drag alone starts it. The
// shell call and the emptied save come within 300, the closing scene by 900.
TEST(Level11Escape, WithEverythingDoneTheKeyHoleEndsTheLevel) {
    YardRig r;
    r.continueAt("main7", {59}, {"s1", "s2", "i55_hit", "i54_hit", "i56_hit", "i544_hit", "obj65_taken"});
    r.tap("zoom77");
    r.drag(59, "truckkeyhole");
    EXPECT_TRUE(r.game->flag("i59_hit"));
    r.run(300);
    EXPECT_TRUE(called(r, "promointrolistfun"));
    EXPECT_FALSE(r.readSave().has("saved")) << "the save file is emptied";
    r.run(600);
    EXPECT_EQ(r.label(), "cong");
}

// The key is already in and the front done, but obj65_taken is absent. Waiting 1000, longer than
// the full ending takes above, shows that it never starts.
TEST(Level11Escape, WithoutTheFileTheKeyHoleWaits) {
    YardRig r;
    r.continueAt("zoom77", {}, {"i55_hit", "i54_hit", "i56_hit", "i544_hit", "i59_hit"});
    r.run(1000);
    EXPECT_EQ(r.label(), "zoom77");
    EXPECT_EQ(r.frameOf("truckkeyhole"), r.at("truckkeyhole")->totalFrames());
    EXPECT_EQ(r.frameOf("w2"), 2);
    EXPECT_TRUE(r.game->flag("s2"));
}

}  // namespace
}  // namespace wm::test
