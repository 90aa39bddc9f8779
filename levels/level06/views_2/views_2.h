// The close views "zoom33" to "zoom47": the maze, the pick-ups seen from "main3", the 27-dial
// lock and the chain of "main4" (buckle, sequence buttons, multimeter, locks, levers, batteries).
#pragma once

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

void bindMaze(GameMc6& g);        // puzz33's callbacks, in zoom33 and on main3's copy
void bindLevers45(GameMc6& g);    // the levers l1 to l4 of zoom45
void bindEndlessClip(GameMc6& g); // puzz40, which repeats once zoom39's chain has ended
// main3's copies of zoom33's and zoom37's clips, main4's of zoom47's.
void bindRoomCopies2(GameMc6& g, const char* room);

}  // namespace wm::levels::level06
