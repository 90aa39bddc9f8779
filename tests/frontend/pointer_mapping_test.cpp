// Window events to the game: positions mapped back through the stretch, and which events count.
#include <gtest/gtest.h>

#include <SDL.h>

#include "frontend/window/window_input.h"

namespace wm::frontend {
namespace {

// Checks the two steps between a window event and the game: StageView scales positions between
// window pixels and the stage, and translate turns an SDL event into a kind and a stage position.
// Both tests run over tables, with a trace naming the row that failed. The first covers the
// scaling alone, there and back; the second relies on it for the positions it expects.
TEST(PointerMapping, WindowPixelsMapBackToTheStageInEachAxisAlone) {
    struct Case {
        int windowW, windowH;
        double px, py;
        double stageX, stageY;
    };
    // Each axis scales by stage size over window size, independently of the other. In the 400 by
    // 960 row, x is 100 * 800 / 400 = 200 and y is 480 * 480 / 960 = 240.
    const Case cases[] = {
        {800, 480, 400, 240, 400, 240},   // design size
        {1600, 480, 400, 240, 200, 240},  // wider only
        {800, 960, 400, 240, 400, 120},   // taller only
        {400, 960, 100, 480, 200, 240},   // narrower and taller
        {1280, 720, 1280, 720, 800, 480}, // the far corner is the stage's far corner
        {0, 0, 10, 20, 10, 20},           // minimised: finite, never a division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowW << "x" << c.windowH);
        StageView v{800, 480, c.windowW, c.windowH};
        rt::Point p = v.toStage(c.px, c.py);
        EXPECT_DOUBLE_EQ(p.x, c.stageX);
        EXPECT_DOUBLE_EQ(p.y, c.stageY);
        // The 0 by 0 row expects its point unchanged and is checked one way only.
        if (c.windowW > 0) {
            rt::Point back = v.toWindow(p);
            EXPECT_DOUBLE_EQ(back.x, c.px);
            EXPECT_DOUBLE_EQ(back.y, c.py);
        }
    }
}

// Zeroing the event first leaves every field not set here at 0, so a row depends only on what it
// names.
SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(PointerMapping, EventsBecomeTheGamesPointerAndLifecycleCalls) {
    using K = WindowInput::Kind;
    // Twice the stage in both axes, so expected positions are half the event's. The release at
    // 1599, 959 gives 799.5, 479.5, which fails if positions are rounded to whole pixels.
    const StageView stretched{800, 480, 1600, 960};
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 90;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The key symbol stays 0, so this stands for a key other than F1.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    SDL_Event f1 = key;
    f1.key.keysym.sym = SDLK_F1;
    // Copied after the symbol is set, so it differs from the first press only in its repeat flag;
    // holding the key must not toggle the captions again and again.
    SDL_Event heldF1 = f1;
    heldF1.key.repeat = 1;

    struct Case {
        const char* what;
        SDL_Event event;
        K kind;
        rt::Point at;
    };
    const Case cases[] = {
        {"left press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100), K::PointerDown, {100, 50}},
        {"left release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1599, 959), K::PointerUp, {799.5, 479.5}},
        {"right press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 100), K::None, {}},
        {"middle release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 200, 100), K::None, {}},
        {"motion", motion, K::PointerMove, {150, 45}},
        {"pointer leaves", windowEvent(SDL_WINDOWEVENT_LEAVE), K::PointerLeave, {}},
        {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), K::FocusLost, {}},
        {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), K::None, {}},
        {"close button", windowEvent(SDL_WINDOWEVENT_CLOSE), K::Close, {}},
        {"quit", quit, K::Close, {}},
        {"a key", key, K::None, {}},
        {"F1", f1, K::ToggleCaptions, {}},
        {"F1 held down", heldF1, K::None, {}},
        {"uncovered", windowEvent(SDL_WINDOWEVENT_EXPOSED), K::Exposed, {}},
        {"resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), K::Exposed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowInput in = translate(c.event, stretched);
        EXPECT_EQ(in.kind, c.kind);
        // The position is compared for every kind, so events without one, ignored ones included,
        // must leave it equal to an empty point.
        EXPECT_DOUBLE_EQ(in.at.x, c.at.x);
        EXPECT_DOUBLE_EQ(in.at.y, c.at.y);
    }
}

}  // namespace
}  // namespace wm::frontend
