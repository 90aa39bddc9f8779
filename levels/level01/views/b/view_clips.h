// The binders of the stateful clips of close views "zoom34" to "zoom67". The close view's handler
// and the room view showing the same clip call the same binder.
#pragma once

#include "kit/scene/staged_views.h"
#include "levels/level01/views/b/view_rows.h"
#include "levels/level01/common/steps.h"

namespace wm::levels::level01 {

// The piece sockets (sockets.cpp): fmain7_circle of "zoom37" (four holes, then a dial lock) and
// fmain11_squrehit of "zoom58" (six holes).
void bindFmain7_circle(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where);
void bindFmain11_squrehit(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where);

// The handle and the pillar of "main12", and its door keys (main12_clips.cpp).
const kit::StagedClips& stagedClips();
void bindHammerKey(GameMc1& game, const HammerKey& row, const rt::ClipPtr& clip);

}  // namespace wm::levels::level01
