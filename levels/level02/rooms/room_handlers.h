// The handlers of level 2's room views and the cash close-up, listed by roomScenes().
#pragma once

#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

kit::ViewHandler<GameMc2> enterRoom;        // "main1" to "main6", given the label
kit::SceneHandler<GameMc2> iner10Handler;  // the cash and its four notes

}  // namespace wm::levels::level02
