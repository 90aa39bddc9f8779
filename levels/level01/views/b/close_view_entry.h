// What every handler of the close views "zoom34" to "zoom67" does: the back arrow's target, then
// its clips bound from the tables of view_rows.h.
#pragma once

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

void enterCloseView(GameMc1& game, const char* view);

}  // namespace wm::levels::level01
