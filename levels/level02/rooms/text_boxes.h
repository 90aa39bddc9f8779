// The text boxes of "main2" and "main3": shown on frame 1 until their button btn is clicked once;
// frame 2 is the closed box, remembered in a flag.
#pragma once

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

void enterTextBox(GameMc2& g, const char* room);  // a room without a box: nothing

}  // namespace wm::levels::level02
