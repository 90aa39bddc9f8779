/*
 * Judges tile taps two at a time: press() gathers a try in tries_, first_ and text_ and clears
 * them when the try ends, while found_ lasts until reset().
 */
#include "kit/puzzles/face_pairs.h"

namespace wm::kit {

namespace {
std::string tileName(int tile) { return "n" + std::to_string(tile); }
}  // namespace

bool FacePairs::isPair(int a, int b) const {
    for (const TilePair& p : pairs_)
        if ((p[0] == a && p[1] == b) || (p[0] == b && p[1] == a)) return true;
    return false;
}

FacePress FacePairs::press(int tile, bool faceUp) {
    if (!faceUp) ++tries_;
    text_ += tileName(tile);
    if (tries_ == 1) {
        first_ = tile;
        return {FacePress::Opens, tile};
    }
    FacePress out{FacePress::Dropped, first_};
    if (tries_ == 2) {
        // A face-up tap adds its name without raising tries_, so taps 3, 3, 5 give n3n3n5 instead
        // of n3n5 and the try misses.
        const bool two = text_ == tileName(first_) + tileName(tile);
        out.kind = two && isPair(first_, tile) ? FacePress::Matched : FacePress::Missed;
        if (out.kind == FacePress::Matched) ++found_;
    }
    tries_ = 0;
    first_ = 0;
    text_.clear();
    return out;
}

void FacePairs::reset() {
    tries_ = found_ = first_ = 0;
    text_.clear();
}

}  // namespace wm::kit
