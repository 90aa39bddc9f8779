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
inline constexpr double kNoteWordsSize = 16;     // a text box's words
inline constexpr double kCopyNameSize = 13;      // the name a room's copy carries
inline constexpr double kLockedDim = 0.45;  // a lock that does not answer yet: its fill this far to the backdrop

struct ClueLook {
    double size = kClueWordsSize;
    std::string own;                  // the clip's own words, broken into lines
    std::vector<std::string> frames;  // [f - 1]: frame f's words, broken; empty: none there
    double ownH = 0;                  // the height of the own words' lines
    double w = 0, h = 0;              // the band the words take, its pads included
    double pad = kCluePad;            // above and below the words, and at their sides
};

// The look of a clue clip's words, or nothing for a clip whose words tell no clue; a drop place's
// words (what it takes) come first, before any words of its own. A clip of a
// fixed width breaks its lines there; a fixed box the words do not fit even at the smaller size
// grows to them (the layout sees to that). wordsScale: the clip is drawn this many times smaller
// on the screen (a room's copy); its words are still large enough to read there.
std::optional<ClueLook> clueLook(const kit::Need& need, double wordsScale = 1);
// The look of a text box's words (its own and each frame's), or nothing for a box with none: on
// lines as wide as its widest given line, up to a limit, in a box that grows to them.
std::optional<ClueLook> noteLook(const kit::Need& need, const std::string& words);
// The look of the name a room's copy carries in its band (what its close view's hotspot names),
// or nothing for none.
std::optional<ClueLook> nameLook(const kit::Need& need, const std::string& name, double wordsScale);
// The look of a lock's "Locked until ..." words, in a band below its clue's (if any), or nothing
// for a clip that waits for nothing. scale: what the clip is drawn at (a room's copy is small;
// its words are larger in its own space, so as large as any on the screen).
// brief: "Locked" alone, for a room's copy in a room crowded even with its art small.
std::optional<ClueLook> lockedLook(const kit::Need& need, double scale = 1, bool brief = false);
// The look of what a drop place says once it takes nothing more ("Done: hammer used"), as its
// words are drawn, in lines of its box's width; nothing for no words.
std::optional<ClueLook> doneLook(const std::string& words, double width, double wordsScale = 1);
// Whether the words fit the box the need gives (a box of no given size always fits).
bool clueFits(const kit::Need& need, const ClueLook& look);

}  // namespace wm::tools
