// Level 10's scene groups: each lists its handlers by label in a table; GameMc10 hands the kit
// the four.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

using SceneEntry = kit::SceneEntry<GameMc10>;

std::span<const SceneEntry> roomScenes();   // rooms/: main1 .. main12, iner1 .. iner11
std::span<const SceneEntry> viewScenesA();  // views/a/: zoom1 .. zoom15
std::span<const SceneEntry> viewScenesB();  // views/b/: zoom16 .. zoom33
std::span<const SceneEntry> viewScenesC();  // views/c/: zoom34 .. zoom67

}  // namespace wm::levels::level10
