// Pieces the house's scene groups build their package needs from.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// Stateful clips wait on frame 1 and play from frame 2 (or "a1") to their last.
inline constexpr int kClipFrames = 4;
// The side of a puzzle's small places and pieces.
inline constexpr double kPlace = 18;
// A lamp: dark on frame 1, lit on frame 2.
inline constexpr const char* kLampWords[] = {"off", "lit"};

// The pictures of the clue rows (level10_clues.cpp) drawn for their words alone ("clue", "clue7")
// in the group's scenes.
std::vector<kit::SceneNeeds> cluePictures(std::span<const SceneEntry> scenes);

// A close view group's needs its rows say, then its own: each stateful clip of kClipFrames (its
// click area on frame 1, the items it gives in their children at its last frame), each lock's
// clip opened from "a1" with its dials and confirm button, each view's back arrow, each pick-up
// and clue picture.
std::vector<kit::SceneNeeds> groupNeeds(std::span<const SceneEntry> scenes, const ViewRows& rows,
                                        std::span<const kit::SceneNeeds> own);

}  // namespace wm::levels::level10::need_parts
