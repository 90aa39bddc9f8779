// What level 10's close views share: how their stateful clips find their dial lock (by their view,
// in tables/dial_locks), and each group's rows for its needs.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/tables/dial_locks.h"

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row);

constexpr kit::StatefulClips houseClips(std::span<const kit::StatefulClip> rows) {
    return {.rows = rows, .lockOf = lockOfView, .dialStem = kDialStem, .oneFrameRunsBoth = true};
}

// The usual reward: one item lying in the clip's child mc.
constexpr kit::Rewards inMc(int picture) { return kit::rewardIn("mc", picture); }

// zoom40's levers, each pulled once; all four pulled are the clue of zoom41's lock.
inline constexpr std::array<const char*, 4> kLeverFlags = {"puzzlesolved23", "puzzlesolved24", "puzzlesolved25",
                                                           "puzzlesolved26"};

// A group's rows of the kit's view engines, for its package needs.
struct ViewRows {
    std::span<const kit::StatefulClip> clips;
    std::span<const kit::PickupView> pickups{};
};
ViewRows viewRowsA();    // views/a/stateful_views.cpp
ViewRows viewRowsB();    // views/b/stateful_views.cpp
ViewRows viewRowsC();    // views/c/stateful_views.cpp
ViewRows closeUpRows();  // rooms/item_close_ups.cpp

}  // namespace wm::levels::level10
