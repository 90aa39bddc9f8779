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
// Numbered buttons a clue names by their numbers, n1 to n16: NUMBERED(stem, k, ...) is button
// stem + k with the words k; the rest of the row in the dots, up to its role.
#define NUMBERED(stem, k, ...) {.path = stem #k, __VA_ARGS__, .role = kit::ClipRole::Button, .words = #k}
#define NUMBERED5(stem, ...)                                                                       \
    NUMBERED(stem, 1, __VA_ARGS__), NUMBERED(stem, 2, __VA_ARGS__), NUMBERED(stem, 3, __VA_ARGS__), \
        NUMBERED(stem, 4, __VA_ARGS__), NUMBERED(stem, 5, __VA_ARGS__)
#define NUMBERED10(stem, ...)                                                                      \
    NUMBERED5(stem, __VA_ARGS__), NUMBERED(stem, 6, __VA_ARGS__), NUMBERED(stem, 7, __VA_ARGS__),   \
        NUMBERED(stem, 8, __VA_ARGS__), NUMBERED(stem, 9, __VA_ARGS__), NUMBERED(stem, 10, __VA_ARGS__)
#define NUMBERED16(stem, ...)                                                                      \
    NUMBERED10(stem, __VA_ARGS__), NUMBERED(stem, 11, __VA_ARGS__), NUMBERED(stem, 12, __VA_ARGS__), \
        NUMBERED(stem, 13, __VA_ARGS__), NUMBERED(stem, 14, __VA_ARGS__), NUMBERED(stem, 15, __VA_ARGS__), \
        NUMBERED(stem, 16, __VA_ARGS__)
// A lamp: dark on frame 1, lit on frame 2.
inline constexpr const char* kLampWords[] = {"off", "lit"};
// Every item close-up's close button.
inline constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};

}  // namespace wm::levels::level10::need_parts
