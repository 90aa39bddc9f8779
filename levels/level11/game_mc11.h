// GameMc11: level 11, the truck yard and garage, on the room kit (family D, with the one-tap
// opener and the dial click after the step). The hub is this class: it hands the kit seven scene
// groups (declared in scenes/scene_table.h), each a table of handlers by label in its folder.
//   rooms/      main1 .. main7 (roomScenes)
//   views/      yard/ zoom1 .. zoom14, garage/ zoom15 .. zoom33, office/ zoom35 .. zoom58 (the
//               keypad zoom50), store/ zoom60 .. zoom77 (the way out): <group>ViewScenes
//   close_ups/  iner1 .. iner13 (closeUpScenes)
//   puzzles/    zoom34, zoom63, zoom67, zoom52, zoom59 (puzzleScenes)
//   tables/     the level's rows on the kit's row types (back_rooms.cpp: where each view's back
//               arrow leads); level11_needs.cpp and level11_clues.cpp what its package must hold
//               and the clues' words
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
    // A close view's back arrow is set from the level's one table (tables/back_rooms.cpp) before
    // its handler runs.
    void sceneHandler(const std::string& label) override;
    // zoom18 is a stub with no handler: a game quit there continues where it was before
    bool recordsResumePoint(const std::string& label) const override { return label != "zoom18"; }
};

// Makes "GameMc11" known to the shell's level registry.
void registerGameMc11();

}  // namespace wm::levels
