// Words broken into lines that fit a width, by an estimate of the window's font: the generator
// sizes boxes to their words and breaks lines itself, so words drawn without a box of their own
// (a dial's number, a slot's item name) still stay inside the clip they are drawn on.
#pragma once

#include <string>
#include <vector>

namespace wm::tools {

// The advance of a character of the window's font (DejaVu Sans) in a line of words, as a share of
// the font size: a digit's, above the average of a line of letters and spaces.
inline constexpr double kCharWidth = 0.64;
// The height of a line of words, as a share of the font size.
inline constexpr double kLineHeight = 1.2;

// No words a player reads are drawn smaller on the screen.
inline constexpr double kMinWordsSize = 12;

// The size of words in a clip's own space, for a clip drawn wordsScale times smaller on the
// screen (a room's copy): as given, but never below the smallest a player reads.
inline double readableSize(double size, double wordsScale) {
    return size > kMinWordsSize * wordsScale ? size : kMinWordsSize * wordsScale;
}

// How many digits' width a line of words takes: a letter, digit or space one; a sign of the
// window's font that is wider (an arrow, a ring or disc, a triangle, the ellipsis) its own.
double lineWidth(const std::string& line);

// Lines of at most width characters (digits' widths), broken at spaces where it can; a word longer than a line is
// broken with a hyphen. Newlines in the text are kept.
std::vector<std::string> wrapWords(const std::string& text, size_t width);
// The lines joined by newlines.
std::string joinLines(const std::vector<std::string>& lines);
// The widest line, in digits' widths (lineWidth).
double widestLine(const std::string& words);
// Characters (UTF-8 sequences) in the text.
size_t charCount(const std::string& text);

}  // namespace wm::tools
