// Start-up, the shell save file, the intro and the title screen.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "runtime/amf/codec.h"
#include "runtime/files/save_file.h"
#include "runtime/package/loader.h"
#include "tests/shell/shell_rig.h"

namespace wm::test {
namespace {

// Reads the file through a SaveFile of its own, so the tests compare what is on disk and not the
// object that the shell holds in memory.
rt::amf::Value readSave(ShellRig& rig) {
    rt::files::SaveFile file(*rig.folder, shell::AppShell::kSaveFileName);
    auto r = file.read();
    EXPECT_TRUE(r.ok()) << r.message;
    return r.value;
}

TEST(ShellStartup, FirstRunWritesAnEmptyObject) {
    ShellRig rig;
    ASSERT_FALSE(std::filesystem::exists(rig.saveFile()));
    rig.boot();
    ASSERT_TRUE(std::filesystem::exists(rig.saveFile()));
    auto saved = readSave(rig);
    EXPECT_TRUE(saved.isObject());
    EXPECT_TRUE(saved.keys().empty());
}

TEST(ShellStartup, UnknownKeysAreWrittenBackUnchanged) {
    ShellRig rig;
    auto mine = rt::amf::Value::object();
    mine.set("highscore", 1234);
    mine.set("name", "Ann");
    auto inner = rt::amf::Value::array({1, 2.5, "x"});
    mine.set("list", inner);
    // Written before the shell exists, so the shell finds it at start-up like a file left by an
    // earlier run.
    rt::files::SaveFile(*rig.folder, shell::AppShell::kSaveFileName).write(mine);
    auto before = rt::amf::encode(mine);

    rig.toMenu();
    EXPECT_EQ(rig.shell->saveObject(), mine);
    // Removed so that the file read next can only be the one written on deactivation.
    std::filesystem::remove(rig.saveFile());
    rig.loop.lifecycle().deactivate();  // writes the object read, untouched
    auto saved = readSave(rig);
    EXPECT_EQ(saved, mine);
    // Comparing the encoded bytes as well pins down key order and number encoding, whatever the
    // equality of values looks at.
    EXPECT_EQ(*rt::amf::encode(saved), *before);
}

TEST(ShellStartup, UnreadableSaveFileIsMovedAsideAndWrittenAnew) {
    ShellRig rig;
    // An ofstream does not create folders, and the shell has not yet run to make this one.
    std::filesystem::create_directories(rig.saveFile().parent_path());
    std::ofstream(rig.saveFile()) << "not amf at all";
    rig.boot();
    EXPECT_TRUE(readSave(rig).isObject());
    int asides = 0;
    // rfind with position 0 can match only at the start of the name, so this counts names with
    // that prefix, whatever follows ".bad". Exactly one is expected: the unreadable file is kept,
    // once.
    for (auto& e : std::filesystem::directory_iterator(rig.saveFile().parent_path()))
        if (e.path().filename().string().rfind("QZ_prefallgames.conf.bad", 0) == 0) ++asides;
    EXPECT_EQ(asides, 1);
}

TEST(ShellStartup, IntroLeadsToTitleAtItsFrame113AndTapsDoNotShortenIt) {
    ShellRig rig;
    rig.boot();
    auto intro = rig.find("introMc");
    ASSERT_TRUE(intro);
    // Taps about every 100 ms until frame 100. If a tap skipped the intro, the root clip would
    // have left frame 1 by the check below.
    while (intro->currentFrame() < 100) {
        rig.tapAt(intro);  // taps on the intro are nothing to the shell
        rig.run(100);
    }
    EXPECT_EQ(rig.shell->clip()->currentFrame(), 1);
    ASSERT_TRUE(rig.runUntil([&] { return rig.shell->clip()->currentLabel() == "Title"; }, 2000));
    // The intro clip is still held here after the root has moved on, so its resting frame can be
    // read: it stopped on 113 and did not loop.
    EXPECT_EQ(intro->currentFrame(), 113);
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_FALSE(rig.shell->clip()->isPlaying());
}

TEST(ShellStartup, TitleContinueOpensTheMenuOnItsFirstPage) {
    ShellRig rig;
    rig.toTitle();
    rig.downAt(rig.find("Titlecontinue"));  // a press alone is not a click
    EXPECT_EQ(rig.shell->clip()->currentLabel(), "Title");
    // Releasing at the stage's corner, away from the button, ends the press without making a click
    // of it. The next tap then starts from a clean pointer state.
    rig.loop.pointerUp({0, 0});
    rig.tapAt(rig.find("Titlecontinue"));
    EXPECT_EQ(rig.shell->clip()->currentLabel(), "Levels");
    rig.run(2000);
    EXPECT_EQ(rig.shell->clip()->currentLabel(), "Levels");  // stays there
    EXPECT_EQ(rig.find("icon_clip1")->currentFrame(), 1);
    EXPECT_EQ(rig.find("icon_clip2")->currentFrame(), 1);
    // The first page has no page before it, so only the arrow onward shows.
    EXPECT_FALSE(rig.find("L1")->visible());
    EXPECT_TRUE(rig.find("L2")->visible());
    EXPECT_FALSE(rig.find("pre_img")->visible());
    EXPECT_EQ(rig.loop.lifecycle().idleThreshold(), 40);
}

TEST(ShellStartup, BeforeTheMenuIdleAndDeactivationWriteNothing) {
    ShellRig rig;
    rig.toTitle();
    // Start-up wrote the file, so it has to go before its absence can mean anything.
    std::filesystem::remove(rig.saveFile());
    rig.loop.lifecycle().deactivate();
    // 60 s is well past the idle threshold of 40 that applies from the menu on, so an idle pause
    // already active on the title would show here.
    rig.run(60000);
    EXPECT_FALSE(std::filesystem::exists(rig.saveFile()));
}

TEST(ShellStartup, ServicesAreSetUpWithTheirSettings) {
    ShellRig rig;
    // The overrides must come before boot(), which makes the shell and starts the services with
    // these settings.
    ASSERT_TRUE(rig.settings.applyOverride("shell.push_app_id=123e4567-e89b-12d3-a456-426614174000"));
    ASSERT_TRUE(rig.settings.applyOverride("shell.push_sender=123456789012"));
    ASSERT_TRUE(rig.settings.applyOverride("shell.social_app_id=maker"));
    rig.boot();
    EXPECT_TRUE(rig.push.registered());
    EXPECT_TRUE(rig.social.initialised());
    EXPECT_TRUE(rig.rating->created());
    EXPECT_FALSE(rig.rating->autoPrompt());
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

TEST(ShellStartup, ArtLackingWhatTheShellMakesIsRefusedByName) {
    auto good = rt::loadPackageFile(std::filesystem::path(WM_SOURCE_DIR) / "assets" / "shell.json");
    ASSERT_TRUE(good) << good.error.what();
    // One way to damage good art, and the part of the error message that must name the damage.
    struct Case {
        const char* name;
        std::function<void(rt::Package&)> spoil;
        const char* message;
    };
    // Two of the cases use pop_back, so they rely on the order in shell.json: "_closeBtn" is the
    // last child of "Promoclip" and "Levels" the last label of "AppShell". Adding an entry after
    // either one removes the wrong thing and fails the case on its message.
    const Case cases[] = {
        {"no popup", [](rt::Package& p) { p.symbols.erase("popupMc"); }, "no symbol \"popupMc\""},
        {"no close button",
         [](rt::Package& p) { p.symbols["Promoclip"].children.pop_back(); },
         "\"Promoclip\" has no child \"_closeBtn\""},
        {"no Levels label", [](rt::Package& p) { p.symbols["AppShell"].labels.pop_back(); },
         "has no label \"Levels\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils a copy of its own, so the damage does not add up from one case to the
        // next.
        auto spoilt = std::make_shared<rt::Package>(*good.package);
        c.spoil(*spoilt);
        ShellRig rig;
        // The log and level registration callbacks can stay empty, since the constructor is
        // expected to throw before start() is ever called.
        shell::ShellDevices devices{rig.push, *rig.rating, rig.social, {}, {}};
        try {
            shell::AppShell shell(*rig.platform, devices, spoilt);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // The message must name both the missing part and the art file it is missing from.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("shell.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace wm::test
