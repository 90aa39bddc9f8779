// Close-view callbacks that a room view binds to its own clips of the same names (main2's puzz12,
// puzz15, puzz16, puzz19, puzz20; main3's puzz33, puzz37; main4's puzz47, puzz48, puzz49; main5's
// puzz54; main6's puzz58): the callbacks restore, arm and reward the room's copy as they do the
// close view's.
#pragma once

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

void bindRoomCopies(GameMc6& g, const char* room);

}  // namespace wm::levels::level06
