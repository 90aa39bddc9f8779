/*
 * Registers an app with the push service and checks which events come out, what is logged and when
 * nothing at all may happen. Each test owns a Heard that gathers events through handlers and log
 * lines through a callback. Both hold it by reference, so it is declared before the service and
 * outlives it. registerApp only prepares the outcome; handlers run in poll, so they must be added
 * before that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/services/push_service.h"

namespace wm::rt {
namespace {

// The bad identifiers further down are this value and the sender number with one character dropped
// or replaced, apart from the blank one.
const std::string kAppId = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kSender = "123456789012";

struct Heard {
    std::vector<PushEvent> events;
    std::vector<std::string> log;
};

PushService pushWith(Heard& h, PushService::Device device = {}) {
    PushService p(device, [&h](const std::string& l) { h.log.push_back(l); });
    return p;
}

void listen(PushService& p, Heard& h) {
    for (auto k : {PushEventKind::TokenRegistered, PushEventKind::TokenRegistrationFailed})
        p.on(k, [&h](const PushEvent& e) { h.events.push_back(e); });
}

TEST(PushService, RegistrationRaisesATokenOnTheNextPollAndLogsNothing) {
    Heard h;
    PushService push = pushWith(h);
    listen(push, h);
    push.registerApp(kAppId, kSender, true);
    EXPECT_TRUE(h.events.empty());  // never inside the call
    push.poll();
    ASSERT_EQ(h.events.size(), 1u);
    EXPECT_EQ(h.events[0].kind, PushEventKind::TokenRegistered);
    EXPECT_EQ(h.events[0].token.size(), 64u);
    EXPECT_EQ(h.events[0].token, push.token());
    EXPECT_TRUE(h.log.empty());
}

TEST(PushService, BadIdentifiersFailNamingTheSettingNeverItsValue) {
    struct Case {
        std::string appId, sender, names;
    };
    const Case cases[] = {
        {"", kSender, "application id"},
        {"0f8fad5b-d9cb-469f-a165-70867728950", kSender, "application id"},   // 35 characters
        {"0f8fad5bxd9cb-469f-a165-70867728950e", kSender, "application id"},  // no dash
        {"0f8fad5b-d9cb-469f-a165-70867728950g", kSender, "application id"},  // not hex
        {kAppId, "12345678901", "sender number"},
        {kAppId, "12345678901a", "sender number"},
        {kAppId, "+23456789012", "sender number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appId + " / " + c.sender);
        Heard h;
        PushService push = pushWith(h);
        listen(push, h);
        push.registerApp(c.appId, c.sender);
        push.poll();
        ASSERT_EQ(h.events.size(), 1u);
        EXPECT_EQ(h.events[0].kind, PushEventKind::TokenRegistrationFailed);
        EXPECT_NE(h.events[0].reason.find(c.names), std::string::npos);
        EXPECT_FALSE(push.registered());
        ASSERT_EQ(h.log.size(), 1u);
        // Short values are skipped because they could turn up in a log line by chance, and an
        // empty one is found in every string.
        for (const std::string& secret : {c.appId, c.sender})
            if (secret.size() > 3) { EXPECT_EQ(h.log[0].find(secret), std::string::npos); }
    }
}

TEST(PushService, UnsupportedOrUnavailableDevicesRegisterNothingQuietly) {
    // Either flag being false is enough. The outcome is silence, not a failure event, even though
    // the identifiers are good.
    for (PushService::Device d : {PushService::Device{false, true}, PushService::Device{true, false}}) {
        Heard h;
        PushService push = pushWith(h, d);
        listen(push, h);
        push.registerApp(kAppId, kSender);
        push.poll();
        EXPECT_TRUE(h.events.empty());
        EXPECT_TRUE(h.log.empty());
    }
}

}  // namespace
}  // namespace wm::rt
