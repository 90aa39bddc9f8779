// An item's name in its bar slot: the slot is narrow (42 px) and the words may not be smaller than
// a player reads (12 px), so they are measured by the window font's own advances, broken between
// words where they fit and, in a word wider than the slot, at a place that reads as a break.
#pragma once

#include <string>
#include <vector>

namespace wm::tools {

// The advance of a line in pixels at size, by DejaVu Sans's widths (the window's font).
double pixelWidth(const std::string& line, double size);

// The name in lines at most width pixels wide at size. A word too wide for a line is broken with a
// hyphen: not inside a pair of letters said as one ("ch", "tr"), two letters before and three after
// at the least, between two consonants where it can, else after a vowel.
std::vector<std::string> slotLines(const std::string& name, double width, double size);

}  // namespace wm::tools
