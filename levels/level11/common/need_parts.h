// Pieces the scene groups build their package needs from: where nested clips stand, the rows a
// group's needs are made from, and what the level's tables say of every view.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels::level11::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};

// A close view group's table-read rows.
struct ViewRows {
    std::span<const kit::StatefulClip> clips{};
    std::span<const kit::PickupView> pickups{};
    std::span<const kit::ClueView> clues{};
};

// Each group's rows, from its views' file.
ViewRows yardRows(), garageRows(), officeRows(), storeRows(), closeUpRows();

// A group's needs its rows say, then its own (which may draw one of them otherwise): each stateful
// clip of three frames (a click's openLabel on frame 2) with the items it gives at its last frame,
// each pick-up's clip and item, each clue view's picture (drawn with its words, level11_clues.cpp).
std::vector<kit::SceneNeeds> groupNeeds(const ViewRows& rows, std::span<const kit::SceneNeeds> own);

// Every close view's back arrow, every item close-up's close button, every dial lock's dials and
// confirm button.
std::span<const kit::SceneNeeds> tableNeeds();

}  // namespace wm::levels::level11::need_parts
