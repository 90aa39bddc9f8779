/*
 * Maps one SDL event to at most one WindowInput, without keeping any state. Mouse positions go
 * through the view's toStage, so the view must hold the current window size; events of no interest
 * come back as Kind::None.
 */
#include "frontend/window/window_input.h"

#include <SDL.h>

namespace wm::frontend {

WindowInput translate(const SDL_Event& e, const StageView& view) {
    using K = WindowInput::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return {};
            return {e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp,
                    view.toStage(e.button.x, e.button.y)};
        case SDL_MOUSEMOTION:
            return {K::PointerMove, view.toStage(e.motion.x, e.motion.y)};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_LEAVE: return {K::PointerLeave, {}};
                case SDL_WINDOWEVENT_FOCUS_LOST: return {K::FocusLost, {}};
                // SDL also sends SDL_QUIT once its last window is closed, so closing a single
                // window can produce Close twice.
                case SDL_WINDOWEVENT_CLOSE: return {K::Close, {}};
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: return {K::Exposed, {}};
                default: return {};
            }
        case SDL_KEYDOWN:
            // A held key sends repeated key-downs, which would flip the captions on and off.
            if (e.key.keysym.sym == SDLK_F1 && !e.key.repeat) return {K::ToggleCaptions, {}};
            return {};
        case SDL_QUIT:
            return {K::Close, {}};
        default:
            return {};
    }
}

}  // namespace wm::frontend
