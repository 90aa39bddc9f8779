// Pieces the yard's, garage's, office's and store's scene groups build their package needs from.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// The picture of a clue a view shows, drawn with its words (level11_clues.cpp).
inline constexpr kit::ClipNeed kClue[] = {{.path = "clue", .role = kit::ClipRole::Plain}};
// Every close view's back arrow.
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};

}  // namespace wm::levels::level11::need_parts
