// Pieces the bank's scene groups build their package needs from.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/table_needs.h"
#include "levels/level02/tables/dial_locks.h"

namespace wm::levels::level02::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// Clips opened by a click play from "a1" on frame 2 to their last.
inline constexpr int kOpenerFrames = 4;
// Every close view's back arrow.
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};

// A lock's clip of lockFrames, opened from "a1"; its dials (frames 1 to 5 unless its row says) and
// its confirm button, frame 2 once opened.
constexpr kit::LockArt lockArt(int lockFrames) {
    return {.clip = kit::ClipNeed{.frames = lockFrames, .labels = {"a1"}, .labelFrames = {2}},
            .dials = {.frames = 6, .on = kFirst},
            .confirm = kit::ClipNeed{.frames = 2, .on = kFirst}};
}

// The group's own needs, after its views' locks' from the lock rows.
inline std::vector<kit::SceneNeeds> withLocks(std::span<const kit::SceneNeeds> own, int lockFrames = kOpenerFrames) {
    return kit::derivedFor(own, kit::lockNeeds(dialLocks(), lockArt(lockFrames)));
}

}  // namespace wm::levels::level02::need_parts
