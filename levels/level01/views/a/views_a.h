// Level 1's close views "zoom1" to "zoom33": what they keep between handler runs, and the one way
// a room view binds its copies of their clips.
#pragma once

#include <array>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

struct CloseViews1 {
    // [k]: presses of the counter button Nk of "zoom9" since the view (or "main2") was entered.
    std::array<int, 6> mcount{};
};

// A room view's copy of one of these views' stateful clips ("fmain2_drain", "fmain5_lock1", ...)
// gets the callbacks of its close view, so the room shows and arms it in the same state. False,
// and nothing bound, for a clip that is not one of them.
bool bindCloseViewClip(GameMc1& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level01
