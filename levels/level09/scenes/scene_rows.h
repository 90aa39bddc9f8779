// The rows level 9's view groups read, which give its package needs too (level09_needs.cpp).
#pragma once

#include <span>

#include "kit/scene/bound_views.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels {
class GameMc9;
}

namespace wm::levels::level09 {

struct GroupRows {
    std::span<const kit::StatefulClip> opened{};
    std::span<const kit::StagedClip> staged{};
    std::span<const kit::PickupView> pickups{};
    std::span<const kit::ClueView> clues{};
    std::span<const kit::BoundView<GameMc9>> bound{};
};

GroupRows viewRows1();    // views/a/
GroupRows viewRows2();    // views/b/
GroupRows closeUpRows();  // close_ups/

}  // namespace wm::levels::level09
