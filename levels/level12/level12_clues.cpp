#include "levels/level12/level12_clues.h"

#include <string>
#include <string_view>

#include "kit/manifest/clue_words.h"
#include "levels/level12/puzzles/tape_recorder.h"
#include "levels/level12/puzzles/twin_discs.h"
#include "levels/level12/puzzles/wheel_arms.h"
#include "levels/level12/tables/dial_locks.h"

namespace wm::levels::level12 {

namespace {

// Frames the clues stand on, as the scene groups' needs give them.
constexpr int kSpotShown = 4;     // a spot of zoom6's paper, burnt open
constexpr int kPaperDone = 2;     // the paper with all four spots
constexpr int kDroppedOpen = 6;   // the bowl and the dust, opened by their drop
constexpr int kOrderDone = 5;     // the recorder's display after the last key
constexpr int kCupOpen = 5;       // the slide cup at "c"

std::span<const int> answerOf(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    return lock ? lock->answer.subspan(1) : std::span<const int>{};
}

constexpr const char* kRecorderView = "zoom24";  // the tape recorder
constexpr const char* kDiscsView = "zoom33";     // the twin discs
constexpr const char* kWheelsView = "zoom22";    // the wheel arms

// A clue names its lock or puzzle by its view, as the art titles it ("Room 2, drawer").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

// "{zoom7} lock: 4 2 1 3"
std::string lockCode(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    if (!lock) return std::string("no lock in ") + scene;
    return kit::lockWords(lock->view, answerOf(scene));
}

// "{zoom7} lock, second digit: 2"
std::string lockDigit(const char* scene, int dial) { return kit::lockDialWords(scene, answerOf(scene), dial, dial, "digit"); }

// "S1S2S3S4": "S1, S2, S3, S4", the keys by their names.
std::string recorderOrder() {
    const std::string_view order = TapeRecorder::kOrder;
    std::string out = named(kRecorderView, ": recorder keys in order: ");
    for (size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && order[k] == 'S') out += ", ";
        out += order[k];
    }
    return out;
}

// Each outer wheel's picture in the goal, as its places show it (their frame numbers).
std::string wheelGoal() {
    std::string out = named(kWheelsView, ": fill each outer wheel with one picture:");
    for (int k = 1; k < WheelArms::kWheels; ++k) {
        const std::span<const int> places = WheelArms::wheel(k);
        const std::span<const int> goal = WheelArms::goal();
        const int first = places.empty() ? 0 : places.front();
        const int picture = first > 0 && first < static_cast<int>(goal.size()) ? goal[first] : 0;
        out += (k > 1 ? ", wheel " : " wheel ") + std::to_string(k) + ": " + std::to_string(picture);
    }
    return out;
}

// "disc 1: place 1 shows 6, place 3 shows 5; disc 2: ...", each disc a row of places.
std::string discsGoal() {
    std::string out = named(kDiscsView, ": twin discs, places counted from the left:");
    int disc = 0;
    for (const TwinDiscs::GoalPlace& g : TwinDiscs::goal()) {
        out += g.disc != disc ? (disc ? "; disc " : " disc ") + std::to_string(g.disc) + ": " : ", ";
        disc = g.disc;
        out += "place " + std::to_string(g.place) + " shows " + std::to_string(g.picture);
    }
    return out;
}

// clang-format off
constexpr kit::ClueNeed kClues[] = {
    // each spot of the paper, burnt open, shows one digit of the drawer's code; all four the paper
    {.scene = "zoom6",  .path = "fzoom6_paperanim/i1", .frame = kSpotShown, .words = [] { return lockDigit("zoom7", 1); }},
    {.scene = "zoom6",  .path = "fzoom6_paperanim/i2", .frame = kSpotShown, .words = [] { return lockDigit("zoom7", 2); }},
    {.scene = "zoom6",  .path = "fzoom6_paperanim/i3", .frame = kSpotShown, .words = [] { return lockDigit("zoom7", 3); }},
    {.scene = "zoom6",  .path = "fzoom6_paperanim/i4", .frame = kSpotShown, .words = [] { return lockDigit("zoom7", 4); }},
    {.scene = "zoom6",  .path = "fzoom6_paperanim", .frame = kPaperDone, .words = [] { return lockCode("zoom7"); }},
    {.scene = "zoom10", .path = "fzoom10_bowl", .frame = kDroppedOpen, .words = [] { return lockCode("zoom11"); }},
    {.scene = "zoom24", .path = "fzoom24_taperecord/chesld", .frame = kOrderDone, .words = [] { return lockCode("zoom26"); }},
    {.scene = "zoom34", .path = "clue", .words = [] { return lockCode("zoom35"); }},
    {.scene = "zoom37", .path = "fzoom37_slidecup", .frame = kCupOpen, .words = [] { return "Bricks: " + lockCode("zoom38"); }},
    // the puzzles
    {.scene = "iner3",  .path = "clue", .words = recorderOrder},
    {.scene = "iner7",  .path = "clue", .words = discsGoal},
    {.scene = "zoom20", .path = "fzoom20_dust", .frame = kDroppedOpen, .words = wheelGoal},
};
// clang-format on

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level12
