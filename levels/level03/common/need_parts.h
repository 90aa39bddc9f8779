// Pieces the jewellery shop's scene groups build their package needs from.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/table_needs.h"
#include "levels/level03/tables/locks.h"

namespace wm::levels::level03::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// Every close view's back arrow, every item close-up's close button.
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
inline constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};
// A dial lock waits at "s1" and plays from "s2" to its last frame, where its items lie; a clip
// that takes a dropped item waits at "s1" and plays from "p1"; a click-to-open clip the same.
inline constexpr int kLockFrames = 6;
inline constexpr int kClipFrames = 4;
inline constexpr double kDial = 24;  // dials, small enough for twelve to a lock

// A lock row's clip, its dials on its first frame and its confirm button, frame 2 once opened.
inline constexpr kit::LockArt kLockArt{
    .clip = kit::ClipNeed{.frames = kLockFrames, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Plain},
    .dials = {.on = kFirst, .w = kDial, .h = kDial},
    .confirm = kit::ClipNeed{.frames = 2, .on = kFirst}};

// The group's own needs, after its views' locks' from the lock rows.
inline std::vector<kit::SceneNeeds> withLocks(std::span<const kit::SceneNeeds> own) {
    return kit::derivedFor(own, kit::lockNeeds(dialLocks(), kLockArt));
}

}  // namespace wm::levels::level03::need_parts
