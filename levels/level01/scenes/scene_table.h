// Level 1's scene handlers by label: each scene group (rooms, close views, item close-ups) lists
// its handlers in a table; GameMc1::sceneHandler looks the label up in them.
#pragma once

#include <span>

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

using SceneHandler = void (*)(GameMc1&);

struct SceneEntry {
    const char* label;
    SceneHandler handler;
};

std::span<const SceneEntry> roomScenes();          // rooms/: main1 .. main12
std::span<const SceneEntry> closeViewScenes1();    // close_views_1/: zoom1 .. zoom33
std::span<const SceneEntry> closeViewScenes2();    // close_views_2/: zoom34 .. zoom67
std::span<const SceneEntry> itemCloseUpScenes();   // item_close_ups/: iner<n> and the escape

}  // namespace wm::levels::level01
