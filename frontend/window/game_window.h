// The game's window: shows the stage stretched to fill it, turns the window's mouse, focus and
// close events into the game's pointer and lifecycle calls, and shows the hand over buttons.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frontend/window/stage_painter.h"
#include "frontend/window/stage_view.h"
#include "frontend/window/text_cache.h"

namespace wm::rt {
class MainLoop;
}

namespace wm::frontend {

struct WindowOptions {
    int width = 0, height = 0;  // 0: the stage's design size
    bool software = false;      // the software renderer; also used when no accelerated one starts
    bool hidden = false;        // tests draw and read back without showing anything
    bool captions = false;      // developers: clips captioned with their names (F1 toggles)
    std::string fontPath = kDefaultFontPath;
    std::function<void(const std::string&)> log;  // problems worth a line (stderr when empty)
    // The window is there to be seen: with no display to show it on (SDL would fall back to an
    // offscreen driver nobody asked for), it does not open and error() says so.
    bool needsDisplay = false;
};

class GameWindow {
public:
    GameWindow(rt::MainLoop& loop, std::string title, WindowOptions options = {});
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // One frame for MainLoop::run: pump, then draw. False once the window is closing.
    bool frame();
    // The window's events to the game. False once the window is closing.
    bool pump();
    // Paints the stage and presents it when the picture changed or the window needs it again;
    // true when it did. A still screen costs next to nothing.
    bool draw();
    // Paints the stage and writes it to file as a PNG. Empty, or the error.
    std::string screenshot(const std::filesystem::path& file);

    const PaintReport& lastPaint() const;
    void setCaptions(bool on);
    bool captions() const;
    bool handCursor() const { return hand_; }
    // The window's size in the units its mouse events use (not always pixels, on high-DPI screens).
    StageView pointerView() const;
    std::string rendererName() const;

private:
    struct Sdl;
    StageView outputView() const;  // the stage over the renderer's pixels
    void updateCursor();

    rt::MainLoop& loop_;
    std::unique_ptr<Sdl> sdl_;
    std::string error_;
    bool closing_ = false;
    bool repaint_ = true;  // the window's contents were lost (uncovered, resized)
    bool hand_ = false;
};

}  // namespace wm::frontend
