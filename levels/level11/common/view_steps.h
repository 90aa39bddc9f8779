// Steps level 11's close views share: the dial locks armed from their table rows, and the two shapes
// of lock view.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "kit/scene/stateful_views.h"
#include "runtime/display/clip.h"

namespace wm::kit {
struct DialLockRow;
}
namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

// The scene's dial lock on its clip (the lock row's clip unless given), with level 11's sounds.
void armDialLock(GameMc11& g, const kit::DialLockRow& row, const rt::ClipPtr& clip);

// The view's lock row on a lock of its own confirm button (frame 1 while locked, frame 2 once
// solved); solved, its last frame lifts the input lock and runs opened.
void lockView(GameMc11& g, const char* view, std::function<void(const rt::ClipPtr&)> opened);
// ... whose last frame offers reward.
void lockView(GameMc11& g, const char* view, kit::Reward reward);

// The view's lock row behind a cover: the cover's tap (from coverLabel, coverFlag set) shows the
// dials on frame 2. A cover opened on an earlier visit stands open, so a lock left unsolved can
// still be reached. Solved, the pictures takesOut leave the bar and the last frame offers reward.
void coverLock(GameMc11& g, const char* view, const char* coverFlag, const char* coverLabel, std::array<int, 4> takesOut,
               kit::Reward reward);

}  // namespace wm::levels::level11
