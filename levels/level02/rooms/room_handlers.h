// The scene handlers of level 2's room views and item close-ups, listed by roomScenes().
#pragma once

#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

kit::SceneHandler<GameMc2> main1Handler, main2Handler, main3Handler, main4Handler, main5Handler, main6Handler;
kit::SceneHandler<GameMc2> resumePointOnly;  // "main7" to "main12": the kit has recorded it already

// Item close-ups. Those that only record that the item was looked at, given the label
// (iner1, iner2, iner3, iner5, iner6, iner9, iner11) ...
kit::ViewHandler<GameMc2> enterLookedAt;
// ... and those with a clip of their own: iner4 the wood box, iner7 the file, iner8 the book,
// iner10 the cash and its four notes.
kit::SceneHandler<GameMc2> iner4Handler, iner7Handler, iner8Handler, iner10Handler;

}  // namespace wm::levels::level02
