// Level and scene downloads that fail, stall or come without a length, from a server on 127.0.0.1.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/shell/shell_rig.h"
#include "tests/support/http_server.h"

namespace wm::test {
namespace {

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

HttpRoute ok(std::string body) {
    HttpRoute r;
    r.body = std::move(body);
    return r;
}

std::string intro1() { return fileText(std::filesystem::path(WM_SOURCE_DIR) / "store/Promo/QZ_intro_1.json"); }

struct ServedShell {
    HttpServer server;
    std::unique_ptr<ShellRig> rig;
    explicit ServedShell(rt::DownloadLimits limits = {}) {
        rig = std::make_unique<ShellRig>(server.url("/"), limits);
    }
    bool levelShown() const { return rig->shell->onScreenLevelClip() != nullptr; }
    bool openingOver() const { return !rig->shell->openingLevel(); }
    // Near the picture's corner, clear of pre_img, which lies over its middle while loading.
    void pressPicture() {
        rt::Rect b = rig->find("icon_clip2")->stageBounds();
        rig->loop.pointerDown({b.x + 10, b.y + 10});
    }
    void skipIntro() {
        ASSERT_TRUE(rig->runUntil([&] { return rig->shell->lastScene() != nullptr; }));
        rig->shell->promoskipfun1();
    }
};

TEST(LevelDownload, AFailedOrStalledPackageIsTakenDownAndTheNextPressTriesAgain) {
    struct Case {
        const char* name;
        HttpRoute broken;
        const char* reason;  // in the log
    };
    HttpRoute missing;
    missing.status = 404;
    HttpRoute stall;
    stall.mode = HttpRoute::Body::Stall;
    stall.body = "{\"format";
    stall.promisedLength = 5000;
    HttpRoute cut;
    cut.mode = HttpRoute::Body::CutShort;
    cut.body = "{\"form";
    cut.promisedLength = 5000;
    // the player reads one plain line; the log keeps the reason
    const Case cases[] = {{"not found", missing, "HTTP 404"},
                          {"stalled", stall, "stalled"},
                          {"cut short", cut, "body cut short"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServedShell s(rt::DownloadLimits{.stallMs = 300});
        auto& rig = *s.rig;
        s.server.route("/Promo/QZ_intro_1.json", ok(intro1()));
        s.server.route("/QZ5/QZ_1.json", c.broken);
        rig.toMenu();
        s.pressPicture();
        s.skipIntro();
        ASSERT_TRUE(rig.runUntil([&] { return s.openingOver(); }, 60000));
        EXPECT_FALSE(s.levelShown());
        EXPECT_FALSE(rig.shell->loadingIndicator()->parent());
        EXPECT_FALSE(rig.find("pre_img")->visible());
        EXPECT_EQ(rig.find("txtInfo")->text(), "Could not load the level");
        bool logged = false;
        for (const auto& line : rig.logged) logged = logged || line.find(c.reason) != std::string::npos;
        EXPECT_TRUE(logged) << c.reason;
        EXPECT_EQ(rig.shell->levelClip(1), nullptr);

        s.server.route("/QZ5/QZ_1.json", ok(stubLevelPackage()));
        s.pressPicture();
        EXPECT_EQ(rig.find("txtInfo")->text(), "load game");
        s.skipIntro();
        ASSERT_TRUE(rig.runUntil([&] { return s.levelShown(); }));
        EXPECT_EQ(rig.counts.made, 1);
    }
}

TEST(LevelDownload, AnUnknownLengthShowsFrameOneAndTheIndicatorStillGoes) {
    ServedShell s;
    auto& rig = *s.rig;
    HttpRoute noLength;
    noLength.mode = HttpRoute::Body::NoLength;
    noLength.body = stubLevelPackage();
    noLength.pieceSize = 100;
    noLength.pieceDelayMs = 5;
    s.server.route("/Promo/QZ_intro_1.json", ok(intro1()));
    s.server.route("/QZ5/QZ_1.json", noLength);
    rig.toMenu();
    s.pressPicture();
    s.skipIntro();
    int lowest = 1000, highest = 0;
    ASSERT_TRUE(rig.runUntil([&] {
        if (rig.shell->loadingIndicator()->parent()) {
            lowest = std::min(lowest, rig.shell->loadingIndicator()->currentFrame());
            highest = std::max(highest, rig.shell->loadingIndicator()->currentFrame());
        }
        return s.levelShown();
    }));
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 1);
    EXPECT_FALSE(rig.shell->loadingIndicator()->parent());
}

TEST(LevelDownload, APressWhileAnOpeningRunsIsHeld) {
    ServedShell s;
    auto& rig = *s.rig;
    HttpRoute slow = ok(stubLevelPackage());
    slow.pieceSize = 200;
    slow.pieceDelayMs = 20;
    s.server.route("/Promo/QZ_intro_1.json", ok(intro1()));
    s.server.route("/Promo/QZ_intro_2.json", ok(intro1()));
    s.server.route("/QZ5/QZ_1.json", slow);
    s.server.route("/QZ5/QZ_2.json", ok(stubLevelPackage()));
    rig.toMenu();
    s.pressPicture();
    s.skipIntro();
    rig.downAt(rig.find("icon_clip1/a2"));
    s.pressPicture();  // level 2's picture, while level 1 downloads
    EXPECT_EQ(rig.shell->currentLevel(), "1");
    ASSERT_TRUE(rig.runUntil([&] { return s.levelShown(); }));
    rig.run(2000);
    EXPECT_EQ(rig.shell->currentLevel(), "1");
    EXPECT_EQ(rig.counts.made, 1);
    EXPECT_EQ(rig.shell->levelClip(2), nullptr);
    for (const auto& r : s.server.requests()) EXPECT_EQ(r.find("_2"), std::string::npos) << r;
}

TEST(SceneDownload, AMissingIntroOpensTheLevelAtOnceAndAMissingEndingShowsItAgain) {
    ServedShell s;
    auto& rig = *s.rig;
    s.server.route("/QZ5/QZ_1.json", ok(stubLevelPackage()));
    rig.toMenu();
    s.pressPicture();
    ASSERT_TRUE(rig.runUntil([&] { return s.levelShown(); }));
    EXPECT_EQ(rig.shell->lastScene(), nullptr);
    EXPECT_EQ(s.server.requests().front(), "/Promo/QZ_intro_1.json?");

    auto* level = rig.level(1);
    level->play();
    level->escape();
    ASSERT_TRUE(rig.runUntil([&] { return !rig.shell->promo_finishload(); }));
    EXPECT_TRUE(level->thisAccess()->visible());
    EXPECT_FALSE(rig.shell->loadingIndicator()->parent());
}

}  // namespace
}  // namespace wm::test
