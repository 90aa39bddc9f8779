// The text boxes of "main4" and "main8": shown on every entry until the player closes them once;
// the close also stops the box and lifts the input lock. Each box plays on from its first frame.
#include "kit/scene/clue_views.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/room_clips.h"

namespace wm::levels::level01 {

namespace {

// Boytext_starffun and Boytext_fun, firsttextbox3_starffun and firsttextbox3_fun
constexpr kit::TextBox kBoxes[] = {
    {.scene = "main4", .clip = "Boytext", .closedFlag = "Flat_saw", .closeUnlocks = true},
    {.scene = "main8", .clip = "firsttextbox3", .closedFlag = "firsttextbox3_saw", .closeUnlocks = true},
};

}  // namespace

void bindTextBoxes(GameMc1& game, const char* room) { kit::enterTextBox(game, kBoxes, room); }

}  // namespace wm::levels::level01
