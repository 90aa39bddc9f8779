// The scene handlers of level 10's room views, listed by roomScenes().
#pragma once

#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

kit::SceneHandler<GameMc10> main1Handler, main2Handler, main3Handler, main4Handler, main5Handler, main6Handler;
kit::SceneHandler<GameMc10> resumePointOnly;  // "main7" to "main12": the kit has recorded it already

// Item close-ups: those that are rows of the kit's engines, given the label, and those where
// looking is all: iner5's is the clue of zoom37, iner8's the gate of zoom46's last step.
kit::ViewHandler<GameMc10> enterItemCloseUp;
kit::SceneHandler<GameMc10> iner5Handler, iner8Handler;

// The hook with rope of "main4": its end swings the player across to "main6". Then the final tap
// of "main6".
kit::SceneHandler<GameMc10> bindHookanim, puzzm6fun;

}  // namespace wm::levels::level10
