// Level 3's scene handlers by label: each scene group lists its handlers and its view rows in
// tables; GameMc3::sceneHandler looks the label up in them.
#pragma once

#include <span>

#include "levels/level03/common/view_rows.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

using SceneHandler = void (*)(GameMc3&);

struct SceneEntry {
    const char* label;
    SceneHandler handler;
};

// A group's scenes with steps of their own, then its close views read from rows.
std::span<const SceneEntry> roomScenes();     // rooms/: main1 .. main7 and the escape
std::span<const SceneEntry> viewScenes1();    // views_1/: zoom1 .. zoom28
std::span<const ViewRow> viewRows1();
std::span<const SceneEntry> viewScenes2();    // views_2/: zoom29 .. zoom60
std::span<const ViewRow> viewRows2();
std::span<const SceneEntry> closeUpScenes();  // close_ups/: iner1 .. iner18
std::span<const ViewRow> closeUpRows();

}  // namespace wm::levels::level03
