/*
 * Runs script texts against a small real stage on a virtual clock and checks the outcome, the time
 * and the ticks. Fixture::play() parses a text and hands it to a ScriptRunner, which drives the
 * fixture's loop and clock; the outcome tells whether the script passed, whether it met quit, and
 * what failed. The ClipPath test searches the same stage directly with findClip(). Time comes from
 * the wait lines and not from the machine, so exact times and tick counts can be expected.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/script/clip_path.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "runtime/core/clock.h"
#include "runtime/loop/main_loop.h"

using namespace wm;

namespace {

// A stage with a button that sends a two-label clip to its second label, and a cover that can be
// put over the button.
struct Fixture {
    rt::VirtualClock clock;
    rt::Stage stage{800, 480};
    rt::MainLoop loop{clock, stage};
    rt::ClipPtr screen, button, cover;
    std::ostringstream out;

    Fixture() {
        auto pkg = std::make_shared<rt::Package>();
        rt::SymbolDesc scr;
        scr.name = "Screen";
        scr.frames = 2;
        scr.labels = {{"start", 1}, {"game", 2}};
        scr.shape = rt::RectDesc{0, 0, 800, 480};
        pkg->symbols["Screen"] = scr;
        pkg->root = "Screen";
        screen = rt::Clip::fromSymbol(pkg, "Screen");
        screen->setName("gameMc");
        // Holds the screen on frame 1, label "start", so that reaching "game" proves the button's
        // handler ran.
        screen->stop();
        stage.root()->addChild(screen);
        button = rt::Clip::create("play");
        button->setShape(rt::RectDesc{0, 0, 100, 40});
        button->setX(10);
        button->setY(10);
        screen->addChild(button);
        button->addEventListener(rt::EventType::Click, "go", [this](rt::Event&) { screen->gotoAndStop("game"); });
        cover = rt::Clip::create("cover");
        cover->setShape(rt::RectDesc{0, 0, 800, 480});
        cover->setVisible(false);
        // Added after the screen, so it is the root's child 1 and lies on top; hidden, it leaves
        // the button free to be tapped.
        stage.root()->addChild(cover);
    }

    // The runner is new on every call, but clock, loop and stage belong to the fixture and keep
    // their state, so a test that needs time zero needs a new Fixture.
    app::ScriptOutcome play(const std::string& text) {
        app::Script s;
        auto err = app::parseScript(text, "t.txt", s);
        EXPECT_FALSE(err) << err->message;
        app::ScriptRunner runner(loop, clock, out);
        return runner.run(s);
    }
};

}  // namespace

TEST(ScriptRunner, TapsAndChecks) {
    Fixture f;
    auto r = f.play("expect label gameMc start\ntap gameMc/play\nwait 100\nexpect label **/gameMc game\nquit\ntap nowhere\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // The run ends at quit: the line after it names a clip that does not exist and would have
    // failed the script.
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(f.clock.nowMs(), 100);
}

TEST(ScriptRunner, FailsWithWhatWasExpectedAndFound) {
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"expect label gameMc game", "t.txt:1: expected \"gameMc\" on label \"game\", found \"start\" (frame 1)"},
        {"\ntap gameMc/missing", "t.txt:2: no clip \"gameMc/missing\" on stage"},
        {"expect absent gameMc/play", "t.txt:1: expected \"gameMc/play\" absent, found it on stage"},
        {"expect text gameMc/play x", "t.txt:1: expected text of \"gameMc/play\", found a clip that is not a text field"},
        {"idle", "t.txt:1: idle: the game has no idle threshold yet"},
    };
    for (const auto& c : cases) {
        // A new stage for each script, so a case cannot start from what an earlier one changed.
        Fixture f;
        auto r = f.play(c.script);
        EXPECT_FALSE(r.passed) << c.script;
        EXPECT_EQ(r.failure, c.failure);
    }
}

// The cover fills the stage and lies above the button, so a pointer at the button would reach the
// cover. The runner has to name the clip in the way instead of sending the click to the button
// regardless.
TEST(ScriptRunner, TapRefusesAClipUnderAnother) {
    Fixture f;
    f.cover->setVisible(true);
    auto r = f.play("tap gameMc/play");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.failure, "t.txt:1: \"gameMc/play\" does not take the pointer: it is under \"cover\"");
    EXPECT_EQ(f.screen->currentLabel(), "start");
}

TEST(ClipPath, WildcardsAndIndexes) {
    Fixture f;
    EXPECT_EQ(app::findClip(f.stage.root(), "gameMc/play"), f.button);
    EXPECT_EQ(app::findClip(f.stage.root(), "*/play"), f.button);
    EXPECT_EQ(app::findClip(f.stage.root(), "**/play"), f.button);
    EXPECT_EQ(app::findClip(f.stage.root(), "#1"), f.cover);
    EXPECT_EQ(app::findClip(f.stage.root(), "gameMc/#0"), f.button);
    // A plain name is looked up among the root's own children only; the button is one level
    // further down.
    EXPECT_EQ(app::findClip(f.stage.root(), "play"), nullptr);
    EXPECT_EQ(app::findClip(f.stage.root(), "*/pl*"), f.button);
    EXPECT_EQ(app::findClip(f.stage.root(), "*[label=start]/play"), f.button);
    // The condition in brackets is tested on the screen, which still stands on "start", so the
    // path ends there although the button exists.
    EXPECT_EQ(app::findClip(f.stage.root(), "*[label=game]/play"), nullptr);
    // The screen is on frame 1 as well; the expected answer is the cover, the root's last child
    // and so the topmost.
    EXPECT_EQ(app::findClip(f.stage.root(), "**/*[frame=1]"), f.cover);
    EXPECT_EQ(app::findClip(f.stage.root(), "**/*[shows=1]"), f.screen);  // the cover is hidden
    f.cover->setVisible(true);
    EXPECT_EQ(app::findClip(f.stage.root(), "**/*[shows=1]"), f.cover);
}

// A wait moves timelines by the frame boundaries inside it (1000/24 ms apart at 24 fps, on one
// grid from wait to wait), as a real run would: none for a wait shorter than what is left of the
// frame, and a second only once the next boundary is passed.
TEST(ScriptRunner, WaitsTickAtTheFrameBoundariesInsideThem) {
    // The counts put the ticks at the whole milliseconds of the boundaries: 41.667 gives 41 and
    // 83.333 gives 83. Split waits add up on the same grid: 20 + 30 passes 41 for the first tick,
    // and 33 more reaches 83 for the second.
    struct Case {
        const char* waits;
        int ticks;
    } cases[] = {
        {"wait 1", 0},
        {"wait 40", 0},
        {"wait 41", 1},
        {"wait 42", 1},
        {"wait 82", 1},
        {"wait 83", 2},
        {"wait 1000", 24},
        {"wait 1\nwait 1\nwait 38", 0},
        {"wait 1\nwait 40", 1},
        {"wait 20\nwait 30\nwait 33", 2},
        {"wait 500\nwait 500", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waits);
        Fixture f;
        auto r = f.play(c.waits);
        EXPECT_TRUE(r.passed) << r.failure;
        EXPECT_EQ(f.loop.ticks(), c.ticks);
    }
}

// A wait lasts the time written, fractions of a millisecond included: the clock shows whole
// milliseconds and the rest is carried, so waits of a frame (1000/24 ms) keep to the frame grid.
TEST(ScriptRunner, WaitsKeepTheirFractionsOfAMillisecond) {
    auto repeated = [](const char* wait, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += std::string(wait) + "\n";
        return text;
    };
    // Worked sums: 0.4 three times is 1.2, so the clock shows 1. With 10.25 + 23 x 41.6667 =
    // 968.5841, a last wait of 31.42 ends at 1000.0041 and reaches tick 24, while 31.41 ends at
    // 999.9941 and stays at 23. Rounded to six places, 41.666666666666664 becomes 41.666667, and
    // 48 of them just pass 2000.
    struct Case {
        std::string waits;
        int ticks;
        int64_t clockMs;
    } cases[] = {
        {"wait 40.5\nwait 0.5", 1, 41},
        {"wait 0.4\nwait 0.4\nwait 0.4", 0, 1},
        {"wait 0.999", 0, 0},
        {repeated("wait 41.6667", 24), 24, 1000},
        {repeated("wait 41.6667", 2400), 2400, 100000},
        {repeated("wait 41.666666666666664", 48), 48, 2000},
        {"wait 10.25\n" + repeated("wait 41.6667", 23) + "wait 31.42", 24, 1000},
        {"wait 10.25\n" + repeated("wait 41.6667", 23) + "wait 31.41", 23, 999},
        {"wait 0.0000004\nwait 0.0000004\nwait 0.999999", 0, 0},  // six places: 0 + 0 + 999999 ns
    };
    for (const Case& c : cases) {
        // Cut short because the longest script has 2400 lines.
        SCOPED_TRACE(c.waits.substr(0, 40));
        Fixture f;
        auto r = f.play(c.waits);
        EXPECT_TRUE(r.passed) << r.failure;
        EXPECT_EQ(f.loop.ticks(), c.ticks);
        EXPECT_EQ(f.clock.nowMs(), c.clockMs);
    }
}
