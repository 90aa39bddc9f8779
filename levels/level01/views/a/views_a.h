// Level 1's close views "zoom1" to "zoom33": what they keep between handler runs, and the one way
// a room view binds its copies of their clips.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

struct CloseViews1 {
    // Presses of the counter buttons N1 to N5 of "zoom9" since the view (or "main2") was entered.
    int mcount1 = 0, mcount2 = 0, mcount3 = 0, mcount4 = 0, mcount5 = 0;

    int& mcount(int k);  // k from 1 to 5
};

// A room view's copy of one of these views' stateful clips ("fmain2_drain", "fmain5_lock1", ...)
// gets the callbacks of its close view, so the room shows and arms it in the same state. False,
// and nothing bound, for a clip that is not one of them.
bool bindCloseViewClip(GameMc1& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level01
