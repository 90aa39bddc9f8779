// The binders of the stateful clips of close views "zoom34" to "zoom67". The close view's handler
// and the room view showing the same clip call the same binder.
#pragma once

#include "levels/level01/close_views_2/view_rows.h"
#include "levels/level01/close_views_2/view_steps.h"

namespace wm::levels::level01 {

// The piece sockets (sockets.cpp): fmain7_circle of "zoom37" (four holes, then a dial lock) and
// fmain11_squrehit of "zoom58" (six holes).
void bindFmain7_circle(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where);
void bindFmain11_squrehit(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where);

// The handle, the pillar and the door keys of "main12" (main12_clips.cpp).
void bindFmain12_handle(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where);
void bindFmain12_hole(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where);
void bindHammerKey(GameMc1& game, const HammerKey& row, const rt::ClipPtr& clip);

}  // namespace wm::levels::level01
