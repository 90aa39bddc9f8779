// Small steps the mine's scene handlers share: clips hidden by a flag, items offered, stages gone
// to, the wire box and the ride's steps bound in close views and their room copies alike.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc9;
}

namespace wm::levels::level09 {

// Stops the clip and hides it while the flag is set.
void hideWhile(GameMc9& g, const rt::ClipPtr& clip, const char* flag);
// The item lying in child (nullptr: the clip itself): hidden once taken, else on register reg.
void offer(GameMc9& g, const rt::ClipPtr& clip, const char* child, int picture, const char* flag, int reg = 1);
// Every flag set.
bool all(const GameMc9& g, std::initializer_list<const char*> flags);
// Goes to the stage and stops there; the stage's own step then runs.
void goStage(const rt::ClipPtr& clip, const char* stage);
// The sockets a1, a2, ... of clip, one a flag: each shows its last frame once its flag is set and
// gives input back at its end, where the last socket takes clip to the stage full. With every flag
// set the clip goes there at once.
void bindSockets(GameMc9& g, const rt::ClipPtr& clip, std::span<const char* const> flags, const char* full);

// The wire box m1zoom1, the same in "main1" and "zoom1".
void bindWireBox(GameMc9& g, const rt::ClipPtr& box);
// The trolley's wheels m2zoom8 at "s2" and "s3", in "zoom8" and in "main2".
void bindWheels(GameMc9& g, const rt::ClipPtr& clip);
// The one-dial lock and the drawing of m2zoom6, in "zoom6" and in "main2".
void bindDrawingBox(GameMc9& g, const rt::ClipPtr& clip);
// The wheel swap m2zoom20, in "zoom20" and in "main2".
void bindWheelSwap(GameMc9& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level09
