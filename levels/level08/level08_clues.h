// The clips of level 8 that show a lock's or a puzzle's clue, and its hint page, with their words.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level08 {

std::span<const kit::ClueNeed> clueNeeds();

// The picture of a clue view that is art only (zoom13, the tag's close-up): its words say what
// it shows.
inline constexpr kit::ClipNeed kClueNeed[] = {{.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain}};

}  // namespace wm::levels::level08
