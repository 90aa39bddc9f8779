// Level 2's scene handlers by label: each scene group lists its handlers in a table;
// GameMc2::sceneHandler looks the label up in them.
#pragma once

#include <span>

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

using SceneHandler = void (*)(GameMc2&);

struct SceneEntry {
    const char* label;
    SceneHandler handler;
};

std::span<const SceneEntry> roomScenes();      // rooms/: main1 .. main12, iner1 .. iner11
std::span<const SceneEntry> viewScenesA();     // views_a/: zoom1 .. zoom22
std::span<const SceneEntry> viewScenesB();     // views_b/: zoom23 .. zoom44
std::span<const SceneEntry> viewScenesC();     // views_c/: zoom45 .. zoom67 and the escape

}  // namespace wm::levels::level02
