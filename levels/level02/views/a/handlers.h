// The scene handlers of "zoom1" to "zoom22", listed by viewScenesA(). Each view's callbacks live in
// the file of its concept.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

// Views read from a table: dial locks, click-to-open clips and drop targets ...
void enterStatefulView(GameMc2& g, const char* view);
// ... and the views that only record that their clue was seen.
void enterClueView(GameMc2& g, const char* view);

// Views with steps of their own.
void zoom1Handler(GameMc2& g);   // the cabinet, opened in two steps
void zoom6Handler(GameMc2& g);   // the ring puzzle
void zoom7Handler(GameMc2& g);   // the coin holder
void zoom11Handler(GameMc2& g);  // the sliding tiles
void zoom19Handler(GameMc2& g);  // the coin socket, then the tile swap

// An item lying in a view: hidden once taken, else offered through pick-up register 1.
void offerItem(GameMc2& g, const rt::ClipPtr& mc, int picture);

}  // namespace wm::levels::level02
