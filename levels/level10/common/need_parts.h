// Pieces the house's scene groups build their package needs from.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// Stateful clips wait on frame 1 and play from frame 2 (or "a1") to their last.
inline constexpr int kClipFrames = 4;
// The side of a puzzle's small places and pieces.
inline constexpr double kPlace = 18;
// Every close view's back arrow.
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
// The picture of a clue a view shows, drawn with its words (level10_clues.cpp).
inline constexpr kit::ClipNeed kClue[] = {{.path = "clue", .role = kit::ClipRole::Plain}};
// Every item close-up's close button.
inline constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};

}  // namespace wm::levels::level10::need_parts
