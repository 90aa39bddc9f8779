#include "tools/levelpkg/engine/clue_look.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tools/levelpkg/engine/words.h"

namespace wm::tools {

namespace {

constexpr double kClueWrap = 300;      // a box of no given width breaks its words here
constexpr double kMinClueWrap = 120;   // a narrower box (a lever, a spot) breaks them here and grows
constexpr double kNoteWrap = 480;      // a text box's lines are at most this wide
constexpr double kNamePad = 1;         // a copy's name keeps this far from its edge, on the screen

double linesHigh(const std::string& lines, double size) {
    if (lines.empty()) return 0;
    return static_cast<double>(std::count(lines.begin(), lines.end(), '\n') + 1) * size * kLineHeight;
}

// The words' lines in width (pads included), at size.
ClueLook linesIn(const kit::Need& need, double size, double wrap, double pad = kCluePad) {
    ClueLook l;
    l.size = size;
    l.pad = pad;
    const double width = wrap - 2 * pad;
    const size_t chars = static_cast<size_t>(std::max(1.0, std::floor(width / (size * kCharWidth))));
    l.own = joinLines(wrapWords(need.words, chars));
    double widest = widestLine(l.own);
    double framesH = 0;
    for (const std::string& f : need.frameWords) {
        l.frames.push_back(joinLines(wrapWords(f, chars)));
        widest = std::max(widest, widestLine(l.frames.back()));
        framesH = std::max(framesH, linesHigh(l.frames.back(), size));
    }
    l.ownH = linesHigh(l.own, size);
    l.w = std::ceil(widest * size * kCharWidth) + 2 * pad;
    l.h = std::ceil(l.ownH + framesH) + 2 * pad;
    return l;
}

// A clue's lines: in its box's width, or in a width of their own; wider where its words are drawn
// larger than on the screen, so that they break there as they would on the screen.
ClueLook lookAt(const kit::Need& need, double size, double wordsScale = 1) {
    return linesIn(need, size, need.w > 0 ? std::max(need.w, kMinClueWrap * wordsScale) : kClueWrap * wordsScale);
}

}  // namespace

bool clueFits(const kit::Need& need, const ClueLook& look) {
    return (need.w <= 0 || look.w <= need.w) && (need.h <= 0 || look.h <= need.h);
}

std::optional<ClueLook> lockedLook(const kit::Need& need, double scale, bool brief) {
    if (need.waitsFor.empty()) return std::nullopt;
    kit::Need words;
    words.w = need.w;
    words.words = brief ? "Locked" : "Locked until " + need.waitsFor;
    return lookAt(words, kLockedWordsSize / scale);
}

std::optional<ClueLook> clueLook(const kit::Need& need, double wordsScale) {
    if ((!need.clue && need.takes.empty()) || need.text) return std::nullopt;
    // a drop place says first what it takes, then any words of its own
    kit::Need read = need;
    if (!need.takes.empty()) {
        // the place's own words need not say again that an item is used there
        std::string own = need.words;
        for (const char* said : {"Use an item here: ", "Use an item here"})
            if (own.rfind(said, 0) == 0) {
                own.erase(0, std::string_view(said).size());
                break;
            }
        read.words = need.takes + (own.empty() ? "" : "\n" + own);
    }
    ClueLook l = lookAt(read, readableSize(kClueWordsSize, wordsScale), wordsScale);
    if (!clueFits(read, l)) l = lookAt(read, readableSize(kMinClueWordsSize, wordsScale), wordsScale);
    return l;
}

std::optional<ClueLook> doneLook(const std::string& words, double width, double wordsScale) {
    if (words.empty()) return std::nullopt;
    kit::Need said;
    said.w = width;
    said.takes = words;
    return clueLook(said, wordsScale);
}

std::optional<ClueLook> noteLook(const kit::Need& need, const std::string& words) {
    if (need.text || need.clue) return std::nullopt;
    kit::Need note = need;
    note.words = words;
    double widest = widestLine(words);
    bool any = !words.empty();
    for (const std::string& f : need.frameWords) {
        widest = std::max(widest, widestLine(f));
        any = any || !f.empty();
    }
    if (!any) return std::nullopt;
    const double wanted = std::ceil(widest * kNoteWordsSize * kCharWidth) + 2 * kCluePad;
    return linesIn(note, kNoteWordsSize, std::max(need.w, std::min(wanted, kNoteWrap)));
}

std::optional<ClueLook> nameLook(const kit::Need& need, const std::string& name, double wordsScale) {
    if (name.empty()) return std::nullopt;
    kit::Need words;
    words.words = name;
    // a line on the copy's edge: the copy is small, and a room may hold many
    return linesIn(words, readableSize(kCopyNameSize, wordsScale), kClueWrap * wordsScale, kNamePad * wordsScale);
}

}  // namespace wm::tools
