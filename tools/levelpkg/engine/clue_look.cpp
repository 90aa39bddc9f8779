#include "tools/levelpkg/engine/clue_look.h"

#include <algorithm>
#include <cmath>

#include "tools/levelpkg/engine/words.h"

namespace wm::tools {

namespace {

constexpr double kClueWrap = 300;      // a box of no given width breaks its words here
constexpr double kMinClueWrap = 120;   // a narrower box (a lever, a spot) breaks them here and grows

double linesHigh(const std::string& lines, double size) {
    if (lines.empty()) return 0;
    return static_cast<double>(std::count(lines.begin(), lines.end(), '\n') + 1) * size * kLineHeight;
}

ClueLook lookAt(const kit::Need& need, double size) {
    ClueLook l;
    l.size = size;
    const double width = (need.w > 0 ? std::max(need.w, kMinClueWrap) : kClueWrap) - 2 * kCluePad;
    const size_t chars = static_cast<size_t>(std::max(1.0, std::floor(width / (size * kCharWidth))));
    l.own = joinLines(wrapWords(need.words, chars));
    size_t widest = widestLine(l.own);
    double framesH = 0;
    for (const std::string& f : need.frameWords) {
        l.frames.push_back(joinLines(wrapWords(f, chars)));
        widest = std::max(widest, widestLine(l.frames.back()));
        framesH = std::max(framesH, linesHigh(l.frames.back(), size));
    }
    l.ownH = linesHigh(l.own, size);
    l.w = std::ceil(static_cast<double>(widest) * size * kCharWidth) + 2 * kCluePad;
    l.h = std::ceil(l.ownH + framesH) + 2 * kCluePad;
    return l;
}

}  // namespace

bool clueFits(const kit::Need& need, const ClueLook& look) {
    return (need.w <= 0 || look.w <= need.w) && (need.h <= 0 || look.h <= need.h);
}

std::optional<ClueLook> lockedLook(const kit::Need& need, double scale) {
    if (need.waitsFor.empty()) return std::nullopt;
    kit::Need words;
    words.w = need.w;
    words.words = "Locked until " + need.waitsFor;
    return lookAt(words, kLockedWordsSize / scale);
}

std::optional<ClueLook> clueLook(const kit::Need& need) {
    if (!need.clue || need.text) return std::nullopt;
    ClueLook l = lookAt(need, kClueWordsSize);
    if (!clueFits(need, l)) l = lookAt(need, kMinClueWordsSize);
    return l;
}

}  // namespace wm::tools
