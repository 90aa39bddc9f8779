// What the scene groups of close views build their package needs from: where nested clips stand,
// the art each kind of clip shares, and each scene's back arrow or close button.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "kit/manifest/table_needs.h"
#include "levels/level12/scenes/scene_table.h"

namespace wm::levels::level12::need_parts {

inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
inline constexpr int kDialFrames = 10;  // dials rest on frames 1 to 9

// Clips opened by a dial lock on their first frame play from "a1" on frame 2 to their last, where
// the item inside lies.
inline constexpr kit::StatefulArt kLockedArt{
    .clip = kit::ClipNeed{.frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    .reward = {.on = kEnd},
    .only = kit::Opens::ByLock,
};

// A scene group's needs: each of its scenes' back arrow downbtn (a close view, zoom<n>) or close
// button closeBtn (an item close-up, iner<n>), then those its rows give, then its own (which may
// draw one of those otherwise).
std::vector<kit::SceneNeeds> groupNeeds(std::span<const SceneEntry> scenes,
                                        std::initializer_list<std::vector<kit::SceneNeeds>> fromRows,
                                        std::span<const kit::SceneNeeds> own);

// The rows of a group of close views on the kit's engines (views/a, views/b).
struct ViewRows {
    std::span<const kit::PickupView> pickups;
    std::span<const kit::StatefulClip> stateful;
    std::span<const kit::StagedClip> staged;
};

// groupNeeds with what the rows give: the pick-ups, the stateful clips opened by a drop (dropped:
// the group's art) or a lock, the staged clips (their hit area f), and the dials and confirm
// button of each lock in the group's views.
std::vector<kit::SceneNeeds> viewGroupNeeds(std::span<const SceneEntry> scenes, const ViewRows& rows,
                                            const kit::StatefulArt& dropped, std::span<const kit::SceneNeeds> own);

}  // namespace wm::levels::level12::need_parts
