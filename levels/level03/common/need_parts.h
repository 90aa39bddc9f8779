// Pieces the jewellery shop's scene groups build their package needs from.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/table_needs.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/tables/locks.h"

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

// A lock row's clip, its dials on its first frame and its confirm button, frame 2 once opened.
inline constexpr kit::LockArt kLockArt{
    .clip = kit::ClipNeed{.frames = kLockFrames, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Plain},
    .dials = {.on = kFirst, .w = kDial, .h = kDial},
    .confirm = kit::ClipNeed{.frames = 2, .on = kFirst}};

// What a stateful clip hands out lies in it on its last frame; a clip a drop opens waits at "s1"
// and plays from "p1", one a click opens ("Open") plays from its open label.
inline constexpr kit::ClipNeed kPickup{.on = kEnd, .role = kit::ClipRole::Pickup};
inline constexpr kit::StatefulArt kLocked{.reward = kPickup, .only = kit::Opens::ByLock};
inline constexpr kit::StatefulArt kDropped{
    .clip = kit::ClipNeed{.frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}}, .reward = kPickup,
    .only = kit::Opens::ByDrop};
inline constexpr kit::StatefulArt kClicked{
    .clip = kit::ClipNeed{.frames = kClipFrames, .labels = {"s1"}, .labelFrames = {1}, .role = kit::ClipRole::Button,
                          .words = "Open"},
    .reward = kPickup, .only = kit::Opens::ByClick, .openLabelAt = 2};
// A clue in words: alone in a view that only shows it.
inline constexpr kit::ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};

// Per code lock but zoom10's (which opens where it stands, in its own art), in its view or, inRoom,
// the room its back arrow leads to: its lock needs in art, then the item lying in its obj1.
std::vector<kit::SceneNeeds> codeLockNeeds(const kit::LockArt& art, const kit::ClipNeed& item, bool inRoom);

// The group's own needs, after those its views' lock and stateful rows give.
std::vector<kit::SceneNeeds> withRows(std::span<const kit::SceneNeeds> own);

}  // namespace wm::levels::level03::need_parts
