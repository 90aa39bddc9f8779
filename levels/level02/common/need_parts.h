// Pieces the bank's scene groups build their package needs from.
#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/table_needs.h"
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/tables/dial_locks.h"

namespace wm::levels::level02::need_parts {

// Where a nested clip stands: its parent's first frame, or its last.
inline constexpr kit::FrameSpan kFirst{1, 1};
inline constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
// Clips opened by a click play from "a1" on frame 2 to their last.
inline constexpr int kOpenerFrames = 4;
// Every close view's back arrow.
inline constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};

// A lock's clip of lockFrames, opened from "a1"; its dials (frames 1 to 5 unless its row says) and
// its confirm button, frame 2 once opened.
constexpr kit::LockArt lockArt(int lockFrames) {
    return {.clip = kit::ClipNeed{.frames = lockFrames, .labels = {"a1"}, .labelFrames = {2}},
            .dials = {.frames = 6, .on = kFirst},
            .confirm = kit::ClipNeed{.frames = 2, .on = kFirst}};
}

// What a group's rows say of its views: their pick-ups, their stateful clips (opened by a click:
// kOpenerFrames, played from "a1" on frame 2, a click area on frame 1; by a drop: dropFrames; by a
// lock: the lock's clip of lockFrames) with the items they hand out on the last frame.
struct GroupRows {
    std::span<const SceneEntry> scenes;
    std::span<const kit::PickupView> pickups{};
    std::array<std::span<const kit::StatefulClip>, 2> clips{};
    int dropFrames = kOpenerFrames;
    int lockFrames = kOpenerFrames;
    // clues lying in a clip, on its last frame: scene and path ("zoom4", "puzz4/clue")
    std::span<const std::pair<const char*, const char*>> cluesInside{};
};

std::span<const kit::PickupView> pickupsB();
std::span<const kit::StatefulClip> openedClipsA(), openedClipsB(), lockClipsB(), clipsC();

// The group's needs: each view they name with its back arrow first, what its rows and its views'
// locks say, then its own (which may draw one of them otherwise).
std::vector<kit::SceneNeeds> groupNeeds(const GroupRows& rows, std::span<const kit::SceneNeeds> own);

}  // namespace wm::levels::level02::need_parts
