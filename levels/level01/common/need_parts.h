// Pieces level 1's scene groups build their package needs from.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kit/manifest/table_needs.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01::need_parts {

inline constexpr kit::FrameSpan kShut{1, 1};
inline constexpr kit::FrameSpan kOpen{kit::kLastFrame, kit::kLastFrame};
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
// A view that only shows a clue: the picture, in words.
inline constexpr kit::ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};

// Dials rest on frames 1 to 10, one short of their count, dialSize square (0: the stand-in's own);
// a lock's confirm button on the shut frame.
inline constexpr int kDialFrames = 11;
constexpr kit::LockArt lockArt(double dialSize) {
    return {.dials = {.frames = kDialFrames, .on = kShut, .w = dialSize, .h = dialSize},
            .confirm = kit::ClipNeed{.on = kShut}};
}

// The clips a drop, a click or a dial lock opens, as their rows say. A drop target waits at "a" on
// frame 1 and plays "a1", its hit area f on dropArea; a clip a click or a lock opens plays its
// opening label from frame 2, a click area on the shut frame. Drop and click clips have six frames,
// lock clips lockFrames; what they hand out lies on the last.
std::vector<kit::SceneNeeds> openedNeeds(std::span<const kit::StatefulClip> rows, kit::FrameSpan dropArea,
                                         int lockFrames);

// The needs of the group's scenes among derived.
std::vector<kit::SceneNeeds> inGroup(std::span<const SceneEntry> scenes, const std::vector<kit::SceneNeeds>& derived);

// The needs the first scene holding the clip declares for it and what lies below it (a scene's
// needs may stand in several entries), kept for the run; empty when none holds it. A room's copy of
// a close view's clip.
std::span<const kit::ClipNeed> clipAndBelow(std::span<const kit::SceneNeeds> scenes, std::string_view clip);

}  // namespace wm::levels::level01::need_parts
