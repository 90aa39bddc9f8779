// A rig's at() for a clip the package lacks fails the one test that reaches through it, naming the
// path, instead of ending the whole run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/clip_at/clip_at.h"

namespace wm::test {
namespace {

TEST(ClipAt, AMissingClipFailsTheTestWithItsPathAndLetsItRunOn) {
    const ClipAt missing{nullptr, "zoom12/card"};
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(missing);
    EXPECT_NONFATAL_FAILURE(missing->gotoAndStop(2), "no clip at \"zoom12/card\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ((*missing).currentFrame(), 1), "no clip at \"zoom12/card\"");

    const rt::ClipPtr card = rt::Clip::create("card");
    const ClipAt present{card, "zoom12/card"};
    EXPECT_EQ(present, card);
    EXPECT_EQ(present->name(), "card");
    EXPECT_EQ(rt::ClipPtr(present), card);
}

}  // namespace
}  // namespace wm::test
