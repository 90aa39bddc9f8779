// The keypad of zoom50 on the kit's keypad: switched on by a tap, ten digit keys, reset and enter;
// the ten-digit code (a setting) counts once the dark box of zoom49 was seen lit.
#pragma once

#include <optional>
#include <string>

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/keypad_clip.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

void zoom50Handler(GameMc11& g);

// The keypad's binding for the run of the level class object. The level holds it from its
// construction on, the engine and its host are made on the first visit: the host needs the level.
class KeypadEntry {
public:
    // Binds the screen afresh, the typed text empty.
    void bind(GameMc11& g, const rt::ClipPtr& computer);
    std::string typed() const { return keypad_ ? keypad_->entered() : std::string(); }

private:
    std::optional<kit::GamePuzzleHost> host_;
    std::optional<kit::KeypadClip> keypad_;
};

}  // namespace wm::levels::level11
