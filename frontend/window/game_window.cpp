/*
 * Opens an SDL window over a main loop, feeds the loop the window's events and paints its stage.
 * The constructor either finishes or leaves a reason in error_; pump, draw and screenshot check
 * that through ok() before they touch SDL's objects. A frame pumps first and draws second, so the
 * picture shows what the input has just changed. closing_, repaint_ and hand_ carry state from one
 * frame to the next.
 */
#include "frontend/window/game_window.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "frontend/window/hand_cursor.h"
#include "frontend/window/screenshot.h"
#include "frontend/window/window_input.h"
#include "runtime/loop/main_loop.h"

namespace wm::frontend {

namespace {

bool hasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL's drivers that show nothing to anyone.
bool drawsNowhere(const char* driver) {
    // A null name means no video driver is running, which shows nothing either.
    if (!driver) return true;
    for (const char* none : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, none) == 0) return true;
    return false;
}

}  // namespace

// Any of the pointers may be null, since the constructor can return at any step; the destructor
// frees what exists, dependents first.
struct GameWindow::Sdl {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    std::unique_ptr<StagePainter> painter;
    // Lets lastPaint() return a reference even when there is no painter.
    PaintReport none;

    ~Sdl() {
        painter.reset();  // its textures belong to the renderer
        if (hand) SDL_FreeCursor(hand);
        if (arrow) SDL_FreeCursor(arrow);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        // Only video: the sound backend keeps its own hold on SDL's audio.
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

GameWindow::GameWindow(rt::MainLoop& loop, std::string title, WindowOptions options)
    : loop_(loop), sdl_(std::make_unique<Sdl>()) {
    std::function<void(const std::string&)> log = options.log;
    if (!log) log = [](const std::string& s) { std::cerr << "window: " << s << "\n"; };
    // The first click on an unfocused window is a tap in the game, not only a focus change.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL reads this hint as a texture is created, so it must be set before the painter exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const char* askedDriver = std::getenv("SDL_VIDEODRIVER");
    // A driver named in SDL_VIDEODRIVER is taken as a deliberate choice, even one that shows
    // nothing, and turns off both display checks below.
    const bool driverAsked = askedDriver && *askedDriver;
#if defined(__unix__) && !defined(__APPLE__)
    // nothing to look for: probing would only add the drivers' own complaints to the line
    if (options.needsDisplay && !driverAsked && !hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) {
        error_ = "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) {
        error_ = std::string("video could not start: ") + SDL_GetError();
        return;
    }
    // Set before the next check can return, so that the destructor shuts video down on that path
    // too.
    sdl_->videoStarted = true;
    if (options.needsDisplay && !driverAsked && drawsNowhere(SDL_GetCurrentVideoDriver())) {
        error_ = std::string("no display to show the window on (SDL found only its \"") +
                 SDL_GetCurrentVideoDriver() + "\" driver)";
        return;
    }

    const rt::Stage& stage = loop.stage();
    int w = options.width > 0 ? options.width : static_cast<int>(stage.width());
    int h = options.height > 0 ? options.height : static_cast<int>(stage.height());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    sdl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!sdl_->window) {
        error_ = std::string("the window could not open: ") + SDL_GetError();
        return;
    }
    if (!options.software) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_ACCELERATED);
    // Reached both when software was asked for and when the accelerated renderer failed: the
    // pointer is null in either case.
    if (!sdl_->renderer) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_->renderer) {
        error_ = std::string("no renderer for the window: ") + SDL_GetError();
        return;
    }
    sdl_->painter = std::make_unique<StagePainter>(sdl_->renderer, options.fontPath);
    sdl_->painter->setCaptions(options.captions);
    // A problem with text is only logged; error_ stays empty, so the window still counts as open.
    if (!sdl_->painter->textProblem().empty()) log(sdl_->painter->textProblem());
    // Some drivers (offscreen) have no cursors; the hand is then only remembered.
    sdl_->arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    sdl_->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

GameWindow::~GameWindow() = default;

// Without a window both window sizes stay 0.
StageView GameWindow::pointerView() const {
    StageView v{loop_.stage().width(), loop_.stage().height(), 0, 0};
    if (sdl_->window) SDL_GetWindowSize(sdl_->window, &v.windowW, &v.windowH);
    return v;
}

std::string GameWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!sdl_->renderer || SDL_GetRendererInfo(sdl_->renderer, &info) < 0) return {};
    return info.name ? info.name : "";
}

const PaintReport& GameWindow::lastPaint() const { return sdl_->painter ? sdl_->painter->report() : sdl_->none; }

void GameWindow::setCaptions(bool on) {
    if (sdl_->painter) sdl_->painter->setCaptions(on);
}

bool GameWindow::captions() const { return sdl_->painter && sdl_->painter->captions(); }

bool GameWindow::pump() {
    if (!ok()) return false;
    // One view serves the whole batch of events, so a resize met in the loop changes the mapping
    // from the next pump on.
    const StageView view = pointerView();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowInput in = translate(e, view);
        using K = WindowInput::Kind;
        switch (in.kind) {
            case K::PointerDown: loop_.pointerDown(in.at); break;
            case K::PointerUp: loop_.pointerUp(in.at); break;
            case K::PointerMove: loop_.pointerMove(in.at); break;
            case K::PointerLeave: loop_.pointerLeave(); break;
            case K::FocusLost: loop_.lifecycle().deactivate(); break;
            case K::Close:
                // closing is leaving the foreground, then ending: the game saves as when it is left
                if (!closing_) {
                    loop_.lifecycle().deactivate();
                    loop_.lifecycle().requestExit();
                }
                // Stays set, so later pumps return false too and a repeated close event does not
                // end the game twice. The rest of the queue is still handled.
                closing_ = true;
                break;
            case K::Exposed: repaint_ = true; break;
            case K::ToggleCaptions: setCaptions(!captions()); break;
            case K::None: break;
        }
    }
    // Runs once after the queue, however many moves it held, and also when it was empty, since a
    // clip can move under a resting pointer.
    updateCursor();
    return !closing_;
}

void GameWindow::updateCursor() {
    bool hand = wantsHandCursor(loop_.stage(), loop_.stage().pointer());
    if (hand == hand_) return;
    hand_ = hand;
    if (SDL_Cursor* c = hand ? sdl_->hand : sdl_->arrow) SDL_SetCursor(c);
}

// Sizes here are in pixels: on a high-DPI screen a window 800 units wide may have 1600 across. It
// needs a renderer, so callers check ok() first.
StageView GameWindow::outputView() const {
    StageView view{loop_.stage().width(), loop_.stage().height(), 0, 0};
    SDL_GetRendererOutputSize(sdl_->renderer, &view.windowW, &view.windowH);
    return view;
}

bool GameWindow::draw() {
    if (!ok()) return false;
    const StageView view = outputView();
    // A pending repaint skips the change test, because the window can lose its pixels while the
    // stage stays the same. repaint_ starts true, so the first draw always paints.
    if (repaint_) sdl_->painter->paint(loop_.stage(), view);
    else if (!sdl_->painter->paintIfChanged(loop_.stage(), view)) return false;
    repaint_ = false;
    SDL_RenderPresent(sdl_->renderer);
    return true;
}

// The closing frame is still drawn; draw's result is dropped, as the return value only says
// whether to go on.
bool GameWindow::frame() {
    bool open = pump();
    draw();
    return open;
}

std::string GameWindow::screenshot(const std::filesystem::path& file) {
    if (!ok()) return "screenshot " + file.string() + ": no window (" + error_ + ")";
    // Read before presenting: after a present the back buffer's contents are undefined.
    sdl_->painter->paint(loop_.stage(), outputView());
    // A failed save does not stop the present below; the error is returned after it.
    std::string err = saveRendererImage(sdl_->renderer, file);
    SDL_RenderPresent(sdl_->renderer);
    return err;
}

}  // namespace wm::frontend
