// Pieces level 6's scene groups build their package needs from.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/table_needs.h"
#include "levels/level06/tables/dial_locks.h"

namespace wm::levels::level06::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// Every close view's back arrow.
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};

// A lock's clip, opened from "a1" (a view's own needs may size it otherwise), its dials (frames 1
// to 4 unless its row says) on its first frame, and its confirm button, frame 2 once opened.
inline constexpr kit::LockArt kLockArt{.clip = kit::ClipNeed{.frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 200, .h = 100},
                                       .dials = {.frames = 5, .on = kFirst},
                                       .confirm = kit::ClipNeed{.frames = 2}};

// The group's own needs, after its views' locks' from the lock rows.
inline std::vector<kit::SceneNeeds> withLocks(std::span<const kit::SceneNeeds> own) {
    return kit::derivedFor(own, kit::lockNeeds(dialLocks(), kLockArt));
}

}  // namespace wm::levels::level06::need_parts
