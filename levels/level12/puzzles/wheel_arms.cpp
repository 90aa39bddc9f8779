/*
 * Keeps the board as one array of pictures indexed by place, which turns and arm presses rearrange
 * by fixed tables. A carry takes two calls: press() lifts the piece and notes its landing place,
 * land() puts it down. Since turn() does not move that noted place, a pending carry has to land
 * before the next turn or press.
 */
#include "levels/level12/puzzles/wheel_arms.h"

namespace wm::levels::level12 {

namespace {

constexpr int E = WheelArms::kEmpty;

constexpr std::array<std::array<int, 4>, WheelArms::kWheels> kWheelPlaces = {{
    {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20},
}};

// Four of each picture and four empties (places 3, 8, 11, 13), so a solved board leaves the whole
// hub empty.
constexpr std::array<int, WheelArms::kPlaces + 1> kStart = {
    0, 1, 2, E, 4, 1, 2, 3, E, 1, 2, E, 4, E, 2, 3, 4, 3, 4, 3, 1,
};

// Outer place, then hub place. swaparray has no entry for a5: a press on it changes nothing.
constexpr std::array<WheelArms::ArmEnds, WheelArms::kArms + 1> kArmEnds = {{
    {0, 0}, {3, 17}, {8, 18}, {9, 20}, {16, 19},
}};

constexpr std::array<int, 17> kGoal = {0, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1, 1, 1, 1};

bool isPlace(int p) { return p >= 1 && p <= WheelArms::kPlaces; }

}  // namespace

WheelArms::WheelArms() : pictures_(kStart) { arms_.fill(ArmAt::Hub); }

std::span<const int> WheelArms::wheel(int k) {
    if (k < 1 || k > kWheels) return {};
    return kWheelPlaces[k - 1];
}

const WheelArms::ArmEnds* WheelArms::armEnds(int arm) {
    if (arm < 1 || arm > kArms) return nullptr;
    return &kArmEnds[arm];
}

std::span<const int> WheelArms::startPictures() { return kStart; }
std::span<const int> WheelArms::goal() { return kGoal; }

int WheelArms::picture(int place) const { return isPlace(place) ? pictures_[place] : 0; }

WheelArms::ArmAt WheelArms::armAt(int arm) const {
    return arm >= 1 && arm <= kArms ? arms_[arm] : ArmAt::Hub;
}

void WheelArms::turn(int k) {
    std::span<const int> w = wheel(k);
    if (w.empty()) return;
    // Copying from the last place back reads each picture before it is overwritten: 1, 2, empty, 4
    // becomes 4, 1, 2, empty.
    const int saved = pictures_[w[3]];
    pictures_[w[3]] = pictures_[w[2]];
    pictures_[w[2]] = pictures_[w[1]];
    pictures_[w[1]] = pictures_[w[0]];
    pictures_[w[0]] = saved;
}

WheelArms::Swing WheelArms::press(int arm) {
    const ArmEnds* ends = armEnds(arm);
    if (!ends) return Swing::None;
    const bool outerEmpty = pictures_[ends->outer] == kEmpty;
    const bool hubEmpty = pictures_[ends->hub] == kEmpty;
    // This also refuses a second press on an arm in mid-carry, as both its ends are then empty.
    if (outerEmpty == hubEmpty) return Swing::None;
    const bool atHub = arms_[arm] == ArmAt::Hub;
    arms_[arm] = atHub ? ArmAt::Outer : ArmAt::Hub;
    if (atHub && outerEmpty) {
        carried_ = pictures_[ends->hub];
        pictures_[ends->hub] = kEmpty;
        landAt_ = ends->outer;
        return Swing::CarryOut;
    }
    if (!atHub && hubEmpty) {
        carried_ = pictures_[ends->outer];
        pictures_[ends->outer] = kEmpty;
        landAt_ = ends->hub;
        return Swing::CarryBack;
    }
    // The arm was resting at the empty end, so it only crosses to the piece; the next press can
    // carry it back.
    return atHub ? Swing::SwingOut : Swing::SwingBack;
}

void WheelArms::land() {
    if (landAt_) pictures_[landAt_] = carried_;
    landAt_ = 0;
    carried_ = 0;
}

bool WheelArms::solved(bool clueSeen) const {
    if (!clueSeen) return false;
    // A carry leaves its outer end empty until land(), so the goal is not met in mid-swing.
    for (std::size_t p = 1; p < kGoal.size(); ++p)
        if (pictures_[p] != kGoal[p]) return false;
    return true;
}

}  // namespace wm::levels::level12
