// Level 6's scene handlers by label: each scene group lists its handlers in a table;
// GameMc6::sceneHandler looks the label up in them.
#pragma once

#include <span>

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

using SceneHandler = void (*)(GameMc6&);

struct SceneEntry {
    const char* label;
    SceneHandler handler;
};

using SceneGroupTable = std::span<const SceneEntry> (*)();

std::span<const SceneEntry> sceneGroups();  // every group's entries, joined once

}  // namespace wm::levels::level06
