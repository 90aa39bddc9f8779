// The escape step every level ends with: the shell asked for the ending scene, play stopped (sounds,
// clock, listeners), the save emptied where the level empties it here, then the congratulation
// screen, at once or a little later wherever the player is while this game lasts. What differs
// from level to level is a row.
#pragma once

namespace wm::kit {

class GameMc;

struct LevelEnd {
    enum class Input {
        AsItIs,     // whatever lock the step that led here holds stays until "cong"
        GivenBack,  // given back at once
        Held,       // locked until "cong", so nothing (the menu's Home above all) acts on the stopped level
    };
    bool emptiesSave = true;   // false: the save is left for the congratulation screen to empty
    int congDelayMs = 0;       // 0: "cong" at once
    Input input = Input::AsItIs;
};

// Input is always given back on "cong", for its buttons.
void endLevel(GameMc& g, const LevelEnd& row);

}  // namespace wm::kit
