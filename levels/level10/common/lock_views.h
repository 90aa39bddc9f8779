// How level 10's stateful clips find their dial lock: by their view, in tables/dial_locks.
#pragma once

#include <optional>
#include <span>

#include "kit/scene/stateful_views.h"
#include "levels/level10/tables/dial_locks.h"

namespace wm::levels::level10 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row);

constexpr kit::StatefulClips houseClips(std::span<const kit::StatefulClip> rows) {
    return {.rows = rows, .lockOf = lockOfView, .dialStem = kDialStem, .oneFrameRunsBoth = true};
}

// The usual reward: one item lying in the clip's child mc.
constexpr kit::Rewards inMc(int picture) { return kit::rewardIn("mc", picture); }

// The close view's back arrow, from tables/back_frames.
void setBack(kit::GameMc& g, const char* view);

}  // namespace wm::levels::level10
