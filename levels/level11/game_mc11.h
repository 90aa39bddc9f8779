// GameMc11: level 11, the truck yard and garage, on the room kit (family D, with the one-tap
// opener and the dial click after the step). The hub is this class: it hands the kit eight scene
// groups, each a table of handlers by label declared in its folder (rooms' in scenes/scene_table.h).
//   rooms/      main1 .. main7 (roomScenes)
//   views/      yard/ zoom1 .. zoom14, garage/ zoom15 .. zoom33, office/ zoom35 .. zoom58 (the
//               keypad zoom50), store/ zoom60 .. zoom77 (the escape zoom77): <group>ViewScenes
//   close_ups/  iner1 .. iner13 (closeUpScenes)
//   puzzles/    zoom34, zoom63, zoom67 (hexAndSlideScenes); zoom52, zoom59 (wheelAndGridScenes)
//   tables/     the level's rows on the kit's row types; level11_needs.cpp and level11_clues.cpp
//               what its package must hold and the clues' words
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
    // zoom18's handler is an empty stub: a game quit there continues where it was before
    bool recordsResumePoint(const std::string& label) const override { return label != "zoom18"; }
};

// Makes "GameMc11" known to the shell's level registry.
void registerGameMc11();

}  // namespace wm::levels
