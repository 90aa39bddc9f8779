// How a clue's words are drawn to be read: large, with high contrast, broken into lines that fit
// the clip's box, in a band along its top that the clip's children keep clear of. A box of no
// given size is sized to its words.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/manifest/needs.h"

namespace wm::tools {

inline constexpr double kClueWordsSize = 16;
inline constexpr double kMinClueWordsSize = 14;  // a fixed box too small for the larger words
inline constexpr double kCluePad = 6;
inline constexpr uint32_t kCluePaper = 0xf3ecd2;  // what a clue's words are written on
inline constexpr double kLockedWordsSize = 13;
inline constexpr double kLockedDim = 0.45;  // a lock that does not answer yet: its fill this far to the backdrop

struct ClueLook {
    double size = kClueWordsSize;
    std::string own;                  // the clip's own words, broken into lines
    std::vector<std::string> frames;  // [f - 1]: frame f's words, broken; empty: none there
    double ownH = 0;                  // the height of the own words' lines
    double w = 0, h = 0;              // the band the words take, its pads included
};

// The look of a clue clip's words, or nothing for a clip whose words tell no clue. A clip of a
// fixed width breaks its lines there; a fixed box the words do not fit even at the smaller size
// grows to them (the layout sees to that).
std::optional<ClueLook> clueLook(const kit::Need& need);
// The look of a lock's "Locked until ..." words, in a band below its clue's (if any), or nothing
// for a clip that waits for nothing. scale: what the clip is drawn at (a room's copy is small;
// its words are larger in its own space, so as large as any on the screen).
std::optional<ClueLook> lockedLook(const kit::Need& need, double scale = 1);
// Whether the words fit the box the need gives (a box of no given size always fits).
bool clueFits(const kit::Need& need, const ClueLook& look);

}  // namespace wm::tools
