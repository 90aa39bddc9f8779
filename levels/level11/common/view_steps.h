// Steps level 11's close views share: a drop target that shows its last frame once used, a
// socket's holes, the dial locks armed from their table rows.
#pragma once

#include <functional>
#include <string>

#include "runtime/display/clip.h"

namespace wm::kit {
struct DialLockRow;
}
namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

// A clip waiting on frame 1 for a drop (the rule plays it): its first frame stops it and, once
// doneFlag is set, shows its last frame; its last frame lifts the input lock, stops it and runs
// last.
void bindDropTarget(GameMc11& g, const rt::ClipPtr& clip, const char* doneFlag,
                    std::function<void(const rt::ClipPtr&)> last);

// The holes i1 to i<count> of a socket, each on its last frame once its flag <hitStem><k> is set;
// a hole's last frame lifts the input lock.
void bindSocketHoles(GameMc11& g, const rt::ClipPtr& socket, int count, const std::string& hitStem);

// The scene's dial lock on its clip (the lock row's clip unless given), with level 11's sounds.
void armDialLock(GameMc11& g, const kit::DialLockRow& row, const rt::ClipPtr& clip);


}  // namespace wm::levels::level11
