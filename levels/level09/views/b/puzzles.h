// The three puzzles of rooms 3 and 4: the token path of "zoom34", the pair matching of "zoom44"
// and the photo tile swap of "zoom50", each bound in its view and in the room's copy.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc9;
}

namespace wm::levels::level09 {

void bindTokenPath(GameMc9& g, const rt::ClipPtr& clip);
void bindPairMatching(GameMc9& g, const rt::ClipPtr& clip);
void bindPhotoSwap(GameMc9& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level09
