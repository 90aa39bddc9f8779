// The scene handlers of "zoom1" to "zoom22", listed by viewScenesA(). Each view's callbacks live in
// the file of its concept.
#pragma once

#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

// Views read from a table (dial locks, click-to-open clips and drop targets), then the views that
// only record that their clue was seen.
kit::ViewHandler<GameMc2> enterStatefulView, enterClueView;

// Views with steps of their own: zoom1 the cabinet, opened in two steps; zoom6 the ring puzzle;
// zoom7 the coin holder; zoom11 the sliding tiles; zoom19 the coin socket, then the tile swap.
kit::SceneHandler<GameMc2> zoom1Handler, zoom6Handler, zoom7Handler, zoom11Handler, zoom19Handler;

// An item lying in a view: hidden once taken, else offered through pick-up register 1.
void offerItem(GameMc2& g, const rt::ClipPtr& mc, int picture);

}  // namespace wm::levels::level02
