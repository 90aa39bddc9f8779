// GameMc11: level 11, the truck yard and garage, on the room kit (family D, with the one-tap
// opener and the dial click after the step). Its tables live in tables/; its scenes are bound by
// the kit from its scene groups (scenes/scene_table.h).
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level11/views/office/keypad_view.h"
#include "levels/level11/puzzles/hex_and_slides.h"

namespace wm::levels {

class GameMc11 : public kit::SceneTableGame<GameMc11> {
public:
    GameMc11();

    level11::KeypadEntry keypad;  // zoom50's keypad binding; its typed text is emptied at every entry
    level11::HexAndSlides hexAndSlides{*this};  // zoom34, zoom63, zoom67

protected:
    // zoom18's handler is an empty stub: a game quit there continues where it was before
    bool recordsResumePoint(const std::string& label) const override { return label != "zoom18"; }
};

// Makes "GameMc11" known to the shell's level registry.
void registerGameMc11();

}  // namespace wm::levels
