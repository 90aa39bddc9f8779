/*
 * Runs Downloader against a local HTTP server whose routes can send a body slowly, without a
 * length, cut short or not at all. Handlers fire inside poll, so each test starts its downloads,
 * polls until idle and then compares the recorded events with what the server was told to send.
 * Besides bodies and progress, the tests cover failure reasons, cancelling from a handler and
 * stall timing when the caller polls rarely.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "runtime/net/download.h"
#include "tests/runtime/net/poll_until.h"
#include "tests/support/http_server.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;
using wm::rt::Downloader;
using wm::test::HttpRoute;
using wm::test::HttpServer;
using wm::test::pollUntilIdle;
using wm::test::Recorded;

namespace {

// Letters repeat every 26 bytes, and the piece sizes used here are not multiples of 26. A lost or
// swapped piece therefore breaks the sequence: 8192 bytes end two letters further on than a whole
// number of alphabets.
std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

// Loaded counts may repeat but must not fall, and the last report must be size of size. A failed
// ASSERT leaves just this helper, before back() could touch an empty vector; the calling test
// continues.
void expectProgressReachesTotal(const Recorded& r, size_t size) {
    ASSERT_FALSE(r.progress.empty());
    for (size_t i = 1; i < r.progress.size(); ++i) EXPECT_GE(r.progress[i].first, r.progress[i - 1].first);
    EXPECT_EQ(r.progress.back(), (std::pair<int64_t, int64_t>(size, size)));
}

}  // namespace

TEST(DownloadHttp, TrickledBodyReportsGrowingProgressUpToItsLength) {
    HttpServer server;
    const std::string body = pattern(64 * 1024);
    // Eight pieces, 10 ms apart, leave room for several polls while the body is still arriving.
    server.route("/QZ5/QZ_1.wmpkg", {.body = body, .pieceSize = 8 * 1024, .pieceDelayMs = 10});

    Downloader d;
    Recorded r;
    d.start(server.url("/QZ5/QZ_1.wmpkg"), r.handlers());
    ASSERT_TRUE(pollUntilIdle(d));

    EXPECT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.text(), body);
    expectProgressReachesTotal(r, body.size());
    EXPECT_GT(r.progress.size(), 2u) << "a trickled body reports progress on the way";
    for (auto [loaded, total] : r.progress) EXPECT_EQ(total, static_cast<int64_t>(body.size()));
}

TEST(DownloadHttp, BodiesOfUnknownLengthStillEndAtOneHundredPercent) {
    struct Case {
        const char* name;
        HttpRoute::Body mode;
    };
    for (Case c : {Case{"chunked", HttpRoute::Body::Chunked}, Case{"close-delimited", HttpRoute::Body::NoLength}}) {
        SCOPED_TRACE(c.name);
        HttpServer server;
        const std::string body = pattern(20000);
        server.route("/x", {.body = body, .mode = c.mode, .pieceSize = 5000, .pieceDelayMs = 5});
        Downloader d;
        Recorded r;
        d.start(server.url("/x"), r.handlers());
        ASSERT_TRUE(pollUntilIdle(d));
        EXPECT_FALSE(r.error) << *r.error;
        EXPECT_EQ(r.text(), body);
        expectProgressReachesTotal(r, body.size());
        // Until the end the total is unknown and reported as -1; the final report uses the
        // received count as total, here 20000 of 20000. Writing i + 1 < size() skips that last
        // entry without unsigned underflow.
        for (size_t i = 0; i + 1 < r.progress.size(); ++i) EXPECT_EQ(r.progress[i].second, -1);
    }
}

TEST(DownloadHttp, BrokenAnswersFailAndNeverComplete) {
    HttpServer server;
    server.route("/cut", {.body = pattern(100), .mode = HttpRoute::Body::CutShort, .promisedLength = 1000});
    server.route("/stall", {.body = "", .mode = HttpRoute::Body::Stall, .promisedLength = 1000});
    server.route("/big", {.body = pattern(5000)});
    server.route("/bigchunked", {.body = pattern(5000), .mode = HttpRoute::Body::Chunked, .pieceSize = 1000});
    server.route("/err500", {.status = 500, .body = "oops"});
    server.route("/tofile", {.status = 302, .body = "", .headers = {{"Location", "file:///etc/hostname"}}});

    struct Case {
        std::string address;
        std::string reasonStart;
    };
    // An empty reasonStart matches any text, so for those rows the later check for a non-empty
    // error carries the weight.
    const Case cases[] = {
        {server.url("/missing"), "HTTP 404"},
        {server.url("/err500"), "HTTP 500"},
        {server.url("/cut"), "body cut short: 100 of 1000 bytes"},
        {server.url("/stall"), "stalled"},
        {server.url("/big"), "too large"},
        {server.url("/bigchunked"), "too large"},
        {server.url("/tofile"), ""},  // a redirect may not lead out of the web
        {"http://127.0.0.1:" + std::to_string(HttpServer::unusedPort()) + "/QZ5/QZ_1.wmpkg", ""},
    };
    // 2000 sits above the 1000 bytes promised by /cut and /stall, so these fail for their own
    // reasons, and below the 5000 of the big ones. /bigchunked announces no length, so its excess
    // shows only as pieces arrive, from the third one on.
    Downloader d({.maxBytes = 2000, .stallMs = 300});
    // Sized up front because handlers() captures the address of its Recorded; growing the vector
    // after a start would leave those pointers dangling.
    std::vector<Recorded> results(std::size(cases));
    // The downloads share one Downloader, so one failure must not disturb the others.
    for (size_t i = 0; i < std::size(cases); ++i) d.start(cases[i].address, results[i].handlers());
    ASSERT_TRUE(pollUntilIdle(d));

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].address);
        EXPECT_FALSE(results[i].bytes) << "reported as success";
        ASSERT_TRUE(results[i].error);
        EXPECT_THAT(*results[i].error, StartsWith(cases[i].reasonStart));
        EXPECT_FALSE(results[i].error->empty());
    }
}

TEST(DownloadHttp, EventsArriveOnlyInsidePoll) {
    HttpServer server;
    server.route("/a", {.body = "hello"});
    Downloader d;
    Recorded ok, refused;
    d.start(server.url("/a"), ok.handlers());
    d.start("ftp://127.0.0.1/a", refused.handlers());
    // Even the refused address leaves work for poll, which is where its error gets delivered.
    EXPECT_TRUE(d.busy());
    EXPECT_TRUE(ok.progress.empty());
    EXPECT_FALSE(refused.error) << "an unsupported scheme fails on the next poll, not in start";
    ASSERT_TRUE(pollUntilIdle(d));
    EXPECT_EQ(ok.text(), "hello");
    ASSERT_TRUE(refused.error);
    EXPECT_THAT(*refused.error, HasSubstr("unsupported scheme 'ftp'"));
}

TEST(DownloadHttp, HandlersMayCancelAndStartDownloads) {
    HttpServer server;
    server.route("/slow", {.body = pattern(30000), .pieceSize = 1000, .pieceDelayMs = 5});
    server.route("/next", {.body = "second"});
    server.route("/feed.xml", {.body = "<r/>"});

    Downloader d;
    bool slowEnded = false;
    // Declared before start because the handler captures it by reference. The id is assigned when
    // start returns, in time for the first event, which comes with a later poll.
    Downloader::Id slow = 0;
    std::string second;
    slow = d.start(server.url("/slow"),
                   {[&](int64_t loaded, int64_t) {
                        // Waits for real bytes, so the cancel hits a transfer in progress. The
                        // downloader must cope with its set of downloads changing while it is
                        // calling a handler.
                        if (loaded > 0) {
                            d.cancel(slow);  // from its own handler
                            d.startText(server.url("/next"), {nullptr, [&](std::string t) { second = t; }, nullptr});
                        }
                    },
                    [&](std::vector<uint8_t>) { slowEnded = true; }, [&](std::string) { slowEnded = true; }});
    std::string feed;
    d.startText(server.url("/feed.xml?1234"), {nullptr, [&](std::string t) { feed = t; }, nullptr});
    ASSERT_TRUE(pollUntilIdle(d));

    EXPECT_FALSE(slowEnded) << "a cancelled download reports nothing more";
    EXPECT_EQ(second, "second");
    EXPECT_EQ(feed, "<r/>");
    // The route was registered without a query, yet the request log keeps it, which proves that
    // the query went out over the wire.
    EXPECT_THAT(server.requests(), ::testing::Contains("/feed.xml?1234"));
}

TEST(DownloadHttp, TimeWithoutPollsIsNotAStall) {
    HttpServer server;
    server.route("/pkg", {.body = pattern(4000), .pieceSize = 1000, .pieceDelayMs = 20});
    // Pieces come 20 ms apart, well under the 150 ms limit, while both sleeps of 400 ms exceed it.
    // Only a stall clock that ignores gaps between polls lets this download finish.
    Downloader d({.stallMs = 150});
    Recorded r;
    d.start(server.url("/pkg"), r.handlers());
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // a long frame before the first poll
    // A single poll gets the transfer going, so the second sleep falls into an open download.
    d.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // and one in the middle
    ASSERT_TRUE(pollUntilIdle(d));
    EXPECT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.text(), pattern(4000));
}
