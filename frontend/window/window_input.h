// What one window event asks of the game, with pointer positions mapped back to the stage.
#pragma once

#include "frontend/window/stage_view.h"

union SDL_Event;

namespace wm::frontend {

struct WindowInput {
    enum class Kind { None, PointerDown, PointerUp, PointerMove, PointerLeave, FocusLost, Close, Exposed, ToggleCaptions };
    Kind kind = Kind::None;
    rt::Point at;  // stage coordinates, for the pointer kinds
};

// Only the left button is the pointer; touches arrive as SDL's mouse events. F1 shows or hides the
// developers' captions; a window uncovered or resized must be painted again.
WindowInput translate(const SDL_Event& e, const StageView& view);

}  // namespace wm::frontend
