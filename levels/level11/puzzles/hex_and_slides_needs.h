// What the hex board of "zoom34" and the tile slides of "zoom63" and "zoom67" need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

// What a hex cell shows on each frame (its picture): the kind of its piece, an empty cell nothing.
std::span<const char* const> hexPieceWords();
// What a slide's tile shows on each frame (its picture): its number, the empty place nothing.
std::span<const char* const> slideTileWords();
// The ten-tile slide of zoom67 with its skip button and the rope pulley, as the close view and the
// store's copy have it.
std::span<const kit::ClipNeed> slide67Needs();

}  // namespace wm::levels::level11
