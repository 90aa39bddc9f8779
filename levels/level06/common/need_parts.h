// Pieces level 6's scene groups build their package needs from.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/table_needs.h"
#include "levels/level06/scenes/scene_table.h"

namespace wm::levels::level06::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// Every close view's back arrow, and an item close-up's close button.
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
inline constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};

// What a scene group's rows say of its scenes' needs: each scene's back arrow, its pick-ups and
// its stateful clips (a group's rows file gives them).
struct GroupRows {
    std::span<const SceneEntry> scenes;
    std::span<const kit::PickupView> pickups{};
    std::span<const kit::StatefulClip> clips{};
    std::span<const kit::ClipNeed> back = kBack;
};

GroupRows viewRows1();    // views/a
GroupRows viewRows2();    // views/b
GroupRows viewRows3();    // views/c
GroupRows closeUpRows();  // close_ups

// The group's needs: what its rows and its views' locks say, then its own (which may draw one of
// them otherwise). A lock's clip is opened from "a1" (frame 2), its dials (frames 1 to 4 unless its
// row says) stand on its first frame, its confirm button has frame 2 once opened; a stateful clip
// opened by a click or a drop has four frames, one opened by a click plays from "a1" (frame 2), and
// its rewards lie on its last frame.
std::vector<kit::SceneNeeds> groupNeeds(const GroupRows& rows, std::span<const kit::SceneNeeds> own = {});

}  // namespace wm::levels::level06::need_parts
