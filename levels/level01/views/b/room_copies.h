// For the room views "main6" to "main12": their copies of these close views' stateful clips are
// bound with the very callbacks of the close view (same name, same flags), so the room shows each
// one in its present state. Callbacks that must act only in the close view test its label.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// Binds the room's copy by its name (fmain7_cupboard, fmain7_circle, fmain9_puz1, fmain12_hole,
// ...). False, and nothing bound, for a clip that is none of these close views' stateful clips.
bool bindAsCloseView(GameMc1& game, const rt::ClipPtr& clip);

}  // namespace wm::levels::level01
