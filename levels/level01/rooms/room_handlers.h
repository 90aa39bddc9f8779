// Scene handlers of level 1's room views. The kit has recorded the resume point when they run.
#pragma once

#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

kit::SceneHandler<GameMc1> main1Handler, main2Handler, main3Handler, main4Handler, main5Handler, main6Handler,
    main7Handler, main8Handler, main9Handler, main10Handler, main11Handler, main12Handler;

}  // namespace wm::levels::level01
