/*
 * Checks that SocialService refuses to initialise when either Device flag is false or the id is
 * empty, and that its log-in events wait in a queue until poll hands them to the handlers in
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/services/social_service.h"

namespace wm::rt {
namespace {

TEST(SocialService, InitNeedsTheNetworkAndAnId) {
    EXPECT_FALSE(SocialService(SocialService::Device{false, true}).init("1234567890"));
    EXPECT_FALSE(SocialService(SocialService::Device{true, false}).init("1234567890"));
    EXPECT_FALSE(SocialService().init(""));
    SocialService s;
    EXPECT_TRUE(s.init("1234567890", ""));
    EXPECT_TRUE(s.initialised());
}

TEST(SocialService, LogInAndOutRaiseTheirEventsOnPoll) {
    SocialService s;
    std::vector<SocialEventKind> heard;
    for (auto k : {SocialEventKind::LoggedIn, SocialEventKind::LoggedOut, SocialEventKind::LogInCancelled,
                   SocialEventKind::LogInFailed})
        s.on(k, [&](const SocialEvent& e) { heard.push_back(e.kind); });
    // This early call is not ignored: it queues a LogInFailed, which is why that kind leads the
    // list expected after poll.
    s.logIn();  // not initialised yet
    s.init("1234567890");
    s.logIn();
    s.logOut();
    s.logOut();  // not logged in any more: nothing
    EXPECT_TRUE(heard.empty());
    s.poll();
    EXPECT_EQ(heard, (std::vector<SocialEventKind>{SocialEventKind::LogInFailed, SocialEventKind::LoggedIn,
                                                   SocialEventKind::LoggedOut}));
}

}  // namespace
}  // namespace wm::rt
