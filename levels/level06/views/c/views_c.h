// The close views "zoom48" to "zoom58" (tap chains, dot path, clue book, spanners, buttons, rod
// and the final door), and the steps of theirs that the rooms and the kit run too.
#pragma once

#include "runtime/display/clip.h"

namespace wm::kit {
class GameMc;
}
namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

// zoom53's stage at "a2": also run by the kit when the minus ball lands in "zoom53".
void midpuzz53(GameMc6& g);
void bindSpanners(GameMc6& g);   // puzz53's callbacks
void bindRod(GameMc6& g);        // puzz57's
void bindFinalDoor(GameMc6& g);  // puzz58's, in zoom58 and on main6's copy
void bindTwoButtons(GameMc6& g); // puzz48's
void bindButtonBox(GameMc6& g);  // puzz54's
// zoom49's stage at "a2": the dots armed, or on once the path is done.
void armDotPath(kit::GameMc& g, const rt::ClipPtr& clip);
// main4's copies of zoom48's and zoom49's clips, main5's of zoom54's, main6's of the final door.
void bindRoomCopies3(GameMc6& g, const char* room);

}  // namespace wm::levels::level06
