// Level 8's scene groups: each lists its handlers by label in a table; GameMc8 hands the kit the
// two.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc8;
}

namespace wm::levels::level08 {

using SceneEntry = kit::SceneEntry<GameMc8>;

std::span<const SceneEntry> roomScenes();  // rooms/: main1 .. main5, the bow and the flight
std::span<const SceneEntry> viewScenes();  // common/view_clips.cpp: the close views and item close-ups

}  // namespace wm::levels::level08
