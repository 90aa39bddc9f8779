// Pieces level 8's scene groups build their package needs from.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level08::need_parts {

using kit::ClipNeed;
using kit::FrameSpan;
using kit::kLastFrame;
using kit::SceneNeeds;

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr FrameSpan kFirst{1, 1};
inline constexpr FrameSpan kEnd{kLastFrame, kLastFrame};
// Every close view's back arrow; every item close-up's close button.
inline constexpr ClipNeed kBack[] = {{.path = "downbtn", .role = kit::ClipRole::Back}};
inline constexpr ClipNeed kClose[] = {{.path = "closeBtn", .role = kit::ClipRole::Back}};

}  // namespace wm::levels::level08::need_parts
