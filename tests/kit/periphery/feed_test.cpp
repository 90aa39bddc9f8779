/*
 * Runs the more-games feed against a local HTTP server and checks the line it writes and the page
 * that line opens. MoreGames takes the feed's address and this game's id from the settings, asks
 * for Game.xml and picks New, or Old when New is this very game. A usable answer changes the text
 * and makes mcNewGameInfo open the page on mouse down; a bad one leaves both alone and adds a
 * warning. Routes and settings have to be in place before load() is called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit/feed/more_games.h"
#include "tests/kit/periphery/periphery_rig.h"
#include "tests/support/http_server.h"

namespace wm::test {
namespace {

const char* kFeed = R"(<?xml version="1.0"?>
<Games>
  <New id="71" title="Escape the Lighthouse" url="https://games.test/lighthouse"/>
  <Old id="70" title="Escape the Mill" url="https://games.test/mill"/>
</Games>)";

struct FeedRig : PeripheryRig {
    // The feed is built before its address is set, so it has to look the address up when it asks.
    // The marker text goes in after the play screen shows, because its clip is reached through
    // that screen.
    explicit FeedRig(int level = 1) : PeripheryRig(level), feed(host) {
        settings.applyOverride("kit.more_games_host=" + server.url("/"));
        showPlayScreen();
        at("mcNewGameInfo/mcNewGameInfotxt")->setText("as drawn");
    }
    void serve(HttpRoute r) { server.route("/android/Game.xml", std::move(r)); }
    void serve(const std::string& body) { serve(HttpRoute{200, body}); }
    // Asks for the feed and waits, on the loop, until the answer or the failure has come.
    void load() {
        feed.load_newgamefun();
        // The server answers in real time while the rig's clock is virtual, so the limit of ten
        // seconds is taken on the steady clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (downloads.busy() && std::chrono::steady_clock::now() < deadline) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(downloads.busy());
    }
    std::string line() const { return at("mcNewGameInfo/mcNewGameInfotxt")->text(); }
    bool linked() const { return at("mcNewGameInfo")->hasListeners(rt::EventType::MouseDown); }

    HttpServer server;
    kit::MoreGames feed;
};

TEST(MoreGamesFeed, NamesTodaysGameOrTheOneBeforeWhenTodaysIsThisOne) {
    struct Case {
        int gameId;
        const char* line;
        const char* page;
    };
    // Game 12 is neither entry, so New is named. Game 71 is New itself, so the line falls back to
    // Old, number 70, with the other wording.
    for (Case c : {Case{12, "Today Escape Game: Escape the Lighthouse", "https://games.test/lighthouse"},
                   Case{71, "Latest Escape Game: Escape the Mill", "https://games.test/mill"}}) {
        SCOPED_TRACE(c.gameId);
        FeedRig rig;
        rig.settings.applyOverride("kit.game_id=" + std::to_string(c.gameId));
        rig.serve(kFeed);
        // Set before the load, because the clock's reading becomes the query.
        rig.clock.set(12345);
        rig.load();
        EXPECT_EQ(rig.line(), c.line);
        rig.down("mcNewGameInfo");
        EXPECT_EQ(rig.browser.opened(), std::vector<std::string>{c.page});
        // the query differs at every start, so no cache answers with yesterday's feed
        EXPECT_EQ(rig.server.requests(), std::vector<std::string>{"/android/Game.xml?12345"});
    }
}

TEST(MoreGamesFeed, AFeedThatFailsOrLacksWhatItNeedsLeavesTheLineAsDrawn) {
    struct Case {
        const char* what;
        HttpRoute route;
        int gameId = 12;
    };
    // Game 12 matches none of these entries, so New would be the pick. The one case with game 71
    // needs Old, which its feed does not have.
    const Case cases[] = {
        {"missing", HttpRoute{404, "not here"}},
        {"malformed", HttpRoute{200, "<Games><New id='1' title='x' url='https://g.test/'></Games"}},
        {"not XML", HttpRoute{200, "{\"New\": 1}"}},
        {"empty", HttpRoute{200, ""}},
        {"no New", HttpRoute{200, "<Games><Old id='70' title='Mill' url='https://g.test/mill'/></Games>"}},
        {"no Old when New is ours", HttpRoute{200, "<Games><New id='71' title='x' url='https://g.test/'/></Games>"}, 71},
        {"no url", HttpRoute{200, "<Games><New id='1' title='Lighthouse'/></Games>"}},
        {"no title", HttpRoute{200, "<Games><New id='1' url='https://g.test/'/></Games>"}},
        {"a url that is not a web page", HttpRoute{200, "<Games><New id='1' title='x' url='javascript:alert(1)'/></Games>"}},
        {"a file url", HttpRoute{200, "<Games><New id='1' title='x' url='file:///etc/passwd'/></Games>"}},
        {"an entity bomb", HttpRoute{200, "<!DOCTYPE g [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]>"
                                          "<Games><New id='1' title='&b;' url='https://g.test/'/></Games>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FeedRig rig;
        rig.settings.applyOverride("kit.game_id=" + std::to_string(c.gameId));
        rig.serve(c.route);
        rig.load();
        EXPECT_EQ(rig.line(), "as drawn");
        EXPECT_FALSE(rig.linked());
        EXPECT_FALSE(rig.host.warnings.empty());
        rig.down("mcNewGameInfo");
        EXPECT_TRUE(rig.browser.opened().empty());
    }
}

TEST(MoreGamesFeed, AnAnswerOnTheCongratulationScreenIsLeftAloneInFamilyA) {
    for (int level : {1, 5, 12, 2, 3, 4}) {
        SCOPED_TRACE(level);
        FeedRig rig(level);
        rig.serve(kFeed);
        rig.feed.load_newgamefun();
        // The clip moves before the loop ticks again, so the answer finds it on "cong". Levels 1,
        // 5 and 12 then leave the line alone, while 2, 3 and 4 write it there too.
        rig.host.clip->gotoAndStop("cong");
        rig.load();
        const bool familyA = level == 1 || level == 5 || level == 12;
        EXPECT_EQ(rig.line(), familyA ? "as drawn" : "Today Escape Game: Escape the Lighthouse");
    }
}

TEST(MoreGamesFeed, NoFeedAddressAsksNothing) {
    // FeedRig would set an address, so the plain rig is used and the setting stays unset.
    PeripheryRig rig;
    rig.showPlayScreen();
    kit::MoreGames feed(rig.host);
    feed.load_newgamefun();
    EXPECT_FALSE(rig.downloads.busy());
}

}  // namespace
}  // namespace wm::test
