// How level 2's stateful clips find their dial lock: by their view, in tables/dial_locks. The
// bank's dials are n1, n2, ...; a clip of one frame runs both its steps there.
#pragma once

#include <optional>
#include <span>

#include "kit/scene/stateful_views.h"
#include "levels/level02/tables/dial_locks.h"

namespace wm::levels::level02 {

inline constexpr const char* kClickSound = "bankclick";

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row);

constexpr kit::StatefulClips bankClips(std::span<const kit::StatefulClip> rows, bool oneFrameRunsBoth = true) {
    return {.rows = rows, .lockOf = lockOfView, .dialStem = kDialStem, .oneFrameRunsBoth = oneFrameRunsBoth};
}

}  // namespace wm::levels::level02
