// The scene handlers of level 10's room views, listed by roomScenes().
#pragma once

#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

kit::ViewHandler<GameMc10> enterRoom;  // its hotspots, copies, doors and text box
kit::SceneHandler<GameMc10> main3Handler, main4Handler, main6Handler;

// The hook with rope of "main4": its end swings the player across to "main6". Then the final tap
// of "main6".
kit::SceneHandler<GameMc10> bindHookanim, puzzm6fun;

}  // namespace wm::levels::level10
