// The window on SDL's offscreen driver: events pushed into SDL reach the game through the stretch,
// focus and close reach the lifecycle, and screenshots are real PNG files of what is shown.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/window/game_window.h"
#include "runtime/loop/main_loop.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/frontend/png_reader.h"

namespace wm::frontend {
namespace {

using test::place;

// Gives each test its own clock, stage, loop and scratch folder. The window is opened by the test
// through open(), since the sizes differ, and it works on the loop by reference, so it has to go
// before the loop does.
struct GameWindowTest : ::testing::Test {
    rt::VirtualClock clock;
    rt::Stage stage{800, 480};
    rt::MainLoop loop{clock, stage};
    rt::PackagePtr pkg = test::boxPackage();
    std::unique_ptr<GameWindow> window;
    std::filesystem::path dir;

    void SetUp() override {
        test::useOffscreenVideo();
        // Process id and test name keep folders apart when several tests run at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("wm-window-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The window is closed first, while the loop it was built on and the folder it wrote to
        // are still there.
        window.reset();
        std::filesystem::remove_all(dir);
    }
    // Has to return void, because the ASSERT macros leave the function they stand in with a plain
    // return. The size is read back since the tests give their points in window pixels, which are
    // right only if the window got the size it asked for.
    void open(int w, int h) {
        WindowOptions o;
        o.width = w;
        o.height = h;
        o.hidden = true;
        o.software = true;
        window = std::make_unique<GameWindow>(loop, "test", o);
        ASSERT_TRUE(window->ok()) << window->error();
        StageView v = window->pointerView();
        ASSERT_EQ(v.windowW, w);
        ASSERT_EQ(v.windowH, h);
    }
    // Takes window pixels, not stage units. Anything but a motion is sent as a left button event.
    void push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the type decides which member must be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL copies the event into its queue, so a local one will do; nothing reaches the game
        // until the window pumps.
        SDL_PushEvent(&e);
    }
    void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = 0;
        SDL_PushEvent(&e);
    }
};

// The window is twice the stage both ways, so the 40-wide door at stage x 100 covers window x 200
// to 280. The tap at 250 is inside and comes back as 250 / 2 = 125; the one at 150 is outside and
// must add nothing.
TEST_F(GameWindowTest, TapsInAStretchedWindowLandOnTheStageWhereTheyShow) {
    open(1600, 960);
    std::vector<rt::Point> taps;
    place(stage.root(), pkg, "Red", "door", 100, 100)
        ->addEventListener(rt::EventType::Click, "t", [&](rt::Event& e) { taps.push_back(e.stage); });
    window->pump();  // drain what SDL said on opening

    push(SDL_MOUSEBUTTONDOWN, 250, 240);  // the door's middle on screen: stage 125, 120
    push(SDL_MOUSEBUTTONUP, 250, 240);
    push(SDL_MOUSEBUTTONDOWN, 150, 240);  // stage 75, 120: left of the door
    push(SDL_MOUSEBUTTONUP, 150, 240);
    EXPECT_TRUE(window->pump());
    // Stops here on a wrong count, since the next lines read taps[0].
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_DOUBLE_EQ(taps[0].x, 125);
    EXPECT_DOUBLE_EQ(taps[0].y, 120);
}

TEST_F(GameWindowTest, FocusLossDeactivatesAndClosingDeactivatesThenExits) {
    open(800, 480);
    int deactivations = 0, exits = 0;
    std::vector<std::string> order;
    loop.lifecycle().onDeactivate([&] {
        ++deactivations;
        order.push_back("deactivate");
    });
    loop.lifecycle().onExit([&] {
        ++exits;
        order.push_back("exit");
    });
    window->pump();
    // Opening the window can bring focus events of its own, so counting starts after they are
    // pumped.
    deactivations = 0;

    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(window->pump());
    EXPECT_EQ(deactivations, 1);
    EXPECT_FALSE(loop.lifecycle().exitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Two close requests in one frame must still run the exit handlers once.
    SDL_PushEvent(&quit);
    // Drops the entry left by the focus loss above, so the list holds only what closing does.
    order.clear();
    EXPECT_FALSE(window->frame());
    EXPECT_TRUE(loop.lifecycle().exitRequested());
    EXPECT_EQ(exits, 1);
    // the save files are written on the way out, as when the app loses the foreground
    EXPECT_EQ(order, (std::vector<std::string>{"deactivate", "exit"}));
}

// A window meant to be seen does not open where nothing can show it; one whose driver was asked
// for (the tests' offscreen one) does.
TEST_F(GameWindowTest, AWindowToBeSeenNeedsADisplay) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::optional<std::string>> saved;
    // Takes away whatever the machine running the tests offers as a display. The values are copied
    // into strings because a pointer from getenv() need not stay good once the variable is unset.
    for (const char* n : names) {
        const char* v = std::getenv(n);
        saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        unsetenv(n);
    }
    WindowOptions o;
    o.hidden = true;
    o.software = true;
    o.needsDisplay = true;
    {
        // Lives in its own block so that it is gone before the environment is restored and the
        // second window opens.
        GameWindow seen(loop, "test", o);
        EXPECT_FALSE(seen.ok());
        EXPECT_NE(seen.error().find("no display"), std::string::npos) << seen.error();
        // A window that failed to open can still be asked for a frame; it answers false, which
        // ends a loop built on it.
        EXPECT_FALSE(seen.frame());
    }
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    // Comes after the restore, which may have put another driver back. With a driver named, the
    // same options, needsDisplay included, open a window.
    test::useOffscreenVideo();
    GameWindow asked(loop, "test", o);
    EXPECT_TRUE(asked.ok()) << asked.error();
}

// Only x is stretched, by 2. The button at stage 400 covers window 800 to 880, so 820 is on it; 20
// is on the wall, which is no button; 1000, 300 is empty stage.
TEST_F(GameWindowTest, TheHandShowsOverButtonsAndWhatButtonsHold) {
    open(1600, 480);
    // Has no shape of its own: the pointer meets the face inside it, so the hand has to be worked
    // out from the clip's parents too.
    auto button = rt::Clip::create("button");
    button->setX(400);
    button->setButtonMode(true);
    stage.root()->addChild(button);
    place(button, pkg, "Red", "face", 0, 0);
    place(stage.root(), pkg, "Red", "wall", 0, 0);

    struct Case {
        int x, y;
        bool hand;
    };
    for (const Case& c : {Case{820, 20, true}, Case{20, 20, false}, Case{1000, 300, false}}) {
        SCOPED_TRACE(c.x);
        push(SDL_MOUSEMOTION, c.x, c.y);
        window->pump();
        EXPECT_EQ(window->handCursor(), c.hand);
    }
}

TEST_F(GameWindowTest, AStillScreenIsNotDrawnAgainAndF1ShowsTheCaptions) {
    open(800, 480);
    auto door = place(stage.root(), pkg, "Blue", "door", 100, 100);
    // Takes in the events of opening first, so that an expose among them cannot cause a redraw
    // between the two draws below.
    window->pump();
    EXPECT_TRUE(window->draw());
    EXPECT_FALSE(window->draw());

    // Changed on the clip directly, with no word to the window: draw() has to notice it from the
    // stage itself.
    door->setY(120);
    EXPECT_TRUE(window->draw());
    EXPECT_FALSE(window->draw());

    // Uncovered, the window has lost its picture and draws it again though the stage is the same.
    pushWindow(SDL_WINDOWEVENT_EXPOSED);
    window->pump();
    EXPECT_TRUE(window->draw());

    EXPECT_FALSE(window->captions());
    EXPECT_EQ(window->lastPaint().captions, std::vector<std::string>{});
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&key);
    window->pump();
    EXPECT_TRUE(window->captions());
    // No clip has changed since the last draw; switching the captions is enough to need a new
    // picture.
    EXPECT_TRUE(window->draw());
    EXPECT_EQ(window->lastPaint().captions, (std::vector<std::string>{"door"}));
    key.key.repeat = 1;  // a held key does not flicker them on and off
    SDL_PushEvent(&key);
    window->pump();
    EXPECT_TRUE(window->captions());
}

TEST_F(GameWindowTest, AScreenshotIsAPngOfWhatTheWindowShows) {
    open(1600, 480);
    place(stage.root(), pkg, "Blue", "door", 100, 100);
    auto file = dir / "shot.png";
    // The empty string is success; otherwise the result is the error text.
    ASSERT_EQ(window->screenshot(file), "");
    // No temporary file may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.tmp"));

    test::PngImage img = test::readPng(file);
    ASSERT_EQ(img.error, "");
    EXPECT_EQ(img.width, 1600);
    EXPECT_EQ(img.height, 480);
    // Only x is stretched: the door spans window x 200 to 280 and y 100 to 140, so this is its
    // middle.
    EXPECT_EQ(img.pixel(240, 120), (std::array<uint8_t, 4>{0, 0, 255, 255}));  // the door, stretched
    // Far right of the door, where only the background shows, at full opacity.
    EXPECT_EQ(img.pixel(1500, 400), (std::array<uint8_t, 4>{32, 36, 40, 255}));
    // No draw() was called in this test, so taking the screenshot paints by itself and fills the
    // report.
    EXPECT_EQ(window->lastPaint().names, (std::vector<std::string>{"door"}));
}

TEST_F(GameWindowTest, AScreenshotThatCannotBeWrittenSaysWhereAndLeavesNothing) {
    open(800, 480);
    // The folder "missing" is not created, so the file cannot be opened for writing.
    auto file = dir / "missing" / "shot.png";
    std::string err = window->screenshot(file);
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    // Neither a partial picture nor the missing folder may have been made on the way.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace wm::frontend
