// Pieces the jewellery shop's scene groups build their package needs from.
#pragma once

#include "kit/manifest/clip_needs.h"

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

}  // namespace wm::levels::level03::need_parts
