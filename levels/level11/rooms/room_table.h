// What the rooms show of their close views' spots, as rows of the kit's room engine, and the
// room's own stateful clips (the chain of main3, the pump of main4) and first-visit pop-ups.
#pragma once

#include <span>

#include "kit/scene/clue_views.h"
#include "kit/scene/room_shows.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels::level11 {

std::span<const kit::RoomRow> roomRows();
const kit::StatefulClips& roomStatefulClips();
const kit::StagedClips& roomStagedClips();
std::span<const kit::TextBox> roomPopups();

}  // namespace wm::levels::level11
