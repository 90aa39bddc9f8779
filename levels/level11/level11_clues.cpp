#include "levels/level11/level11_clues.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level11/close_ups/close_ups.h"
#include "levels/level11/puzzles/hex_and_slides_needs.h"
#include "levels/level11/tables/dial_locks.h"
#include "levels/level11/tables/hex_board.h"
#include "levels/level11/tables/keypad.h"
#include "levels/level11/tables/tile_slides.h"

namespace wm::levels::level11 {

namespace {

// Frames the clues stand on, as the scene groups' needs give them.
constexpr int kToolboxOpen = 6;   // toolbox after k1
constexpr int kTubeFitted = 3;    // tube1 with the manometre
constexpr int kKeypadSolved = 5;  // computer
constexpr int kHexPaperOpen = 3;  // iner6's cluepaper
constexpr int kSlidePaperOpen = 4;  // iner13's cluepaper1
constexpr int kHintOpen = 3;      // every hint button at "s3"
constexpr int kHexRows[] = {6, 5, 6, 5, 6, 5};

std::span<const int> answerOf(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    return lock ? lock->answer.subspan(1) : std::span<const int>{};
}

constexpr const char* kHexView = "zoom34";     // the hex board
constexpr const char* kSlideView = "zoom63";   // the slide iner13's paper tells
constexpr const char* kKeypadView = "zoom50";  // the keypad, on the computer

// A clue names its lock or puzzle by its view, as the art titles it ("Room 3, toolbox").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

// "{zoom16} lock: 3 4 2 1"
std::string lockCode(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    if (!lock) return std::string("no lock in ") + scene;
    return kit::lockWords(lock->view, answerOf(scene));
}

// One piece of a code spread over four pieces: "{zoom5} lock, second digit: 4".
std::string lockDigit(const char* view, int dial) { return kit::lockDialWords(view, answerOf(view), dial, dial, "digit"); }

// A picture as its place shows it (the frame words of the cells); an empty place "empty", a place
// the goal does not look at "any".
std::string shown(std::span<const char* const> words, int picture, int empty) {
    if (picture == 0) return "any";
    if (picture == empty || picture < 1 || picture > static_cast<int>(words.size()) || !words[picture - 1]) return "empty";
    return words[picture - 1];
}

// The hex board's goal row by row, as its cells show it.
std::string hexGoal() {
    const kit::SlideTable& t = hexBoard();
    std::string out = "Board, row by row:";
    size_t place = 1;
    for (int cells : kHexRows) {
        out += '\n';
        for (int k = 0; k < cells && place < t.goal.size(); ++k, ++place) {
            if (k > 0) out += ", ";
            out += shown(hexPieceWords(), t.goal[place], t.empty);
        }
    }
    return out;
}

// A slide's goal, place by place.
std::string slideGoal(const kit::SlideTable& t) {
    std::string out = "Tiles, place by place: ";
    for (size_t place = 1; place < t.goal.size(); ++place) {
        if (place > 1) out += ", ";
        out += shown(slideTileWords(), t.goal[place], t.empty);
    }
    return out;
}

// The stethoscope box's dials: each shows its position, and on its target the stethoscope's
// click, the signal that tells the player that dial is right.
template <int Dial, int Frame>
std::string stethoscopeWords() {
    const std::string at = std::to_string(Frame);
    return StethoscopeDials::onTarget(Dial, Frame) ? at + ": click!" : at;
}
constexpr const char* kStethoscopeDials[] = {"box10/s1", "box10/s2", "box10/s3", "box10/s4"};
constexpr int kDialFrames = StethoscopeDials::kPositions;
template <size_t... I>
constexpr auto stethoscopeRows(std::index_sequence<I...>) {
    return std::array<kit::ClueNeed, sizeof...(I)>{kit::ClueNeed{
        .scene = "iner5", .path = kStethoscopeDials[I / kDialFrames], .frame = static_cast<int>(I % kDialFrames) + 1,
        .words = &stethoscopeWords<static_cast<int>(I / kDialFrames) + 1, static_cast<int>(I % kDialFrames) + 1>}...};
}
constexpr auto kStethoscopeRows = stethoscopeRows(std::make_index_sequence<std::size(kStethoscopeDials) * kDialFrames>());

// clang-format off
constexpr kit::ClueNeed kClues[] = {
    // the four letters, read together in the postcard, each give their place's digit
    {.scene = "iner1",  .path = "postcard/i1", .words = [] { return lockDigit("zoom5", 1); }},
    {.scene = "iner1",  .path = "postcard/i2", .words = [] { return lockDigit("zoom5", 2); }},
    {.scene = "iner1",  .path = "postcard/i3", .words = [] { return lockDigit("zoom5", 3); }},
    {.scene = "iner1",  .path = "postcard/i4", .words = [] { return lockDigit("zoom5", 4); }},
    {.scene = "zoom15", .path = "toolbox", .frame = kToolboxOpen, .words = [] { return lockCode("zoom16"); }},
    {.scene = "zoom22", .path = "clue",    .words = [] { return lockCode("zoom23"); }},
    {.scene = "zoom31", .path = "tube1",   .frame = kTubeFitted, .words = [] { return lockCode("zoom32"); }},
    // the four paper weights likewise
    {.scene = "iner7",  .path = "glassclue/i1", .words = [] { return lockDigit("zoom45", 1); }},
    {.scene = "iner7",  .path = "glassclue/i2", .words = [] { return lockDigit("zoom45", 2); }},
    {.scene = "iner7",  .path = "glassclue/i3", .words = [] { return lockDigit("zoom45", 3); }},
    {.scene = "iner7",  .path = "glassclue/i4", .words = [] { return lockDigit("zoom45", 4); }},
    {.scene = "zoom46", .path = "clue",    .words = [] { return lockCode("zoom47"); }},
    {.scene = "main5",  .path = "clue48",  .words = [] { return lockCode("zoom48"); }},
    {.scene = "zoom49", .path = "darkbox/code", .words = [] { return named(kKeypadView, std::string(": keypad code: ") + kKeypadCodeDefault); }},
    {.scene = "zoom50", .path = "computer", .frame = kKeypadSolved, .words = [] { return lockCode("zoom51"); }},
    {.scene = "iner8",  .path = "clue",    .words = [] { return lockCode("zoom65"); }},
    // the boards: the clue papers and the hint pages
    {.scene = "iner6",  .path = "cluepaper", .frame = kHexPaperOpen, .words = [] { return named(kHexView, ": " + hexGoal()); }},
    {.scene = "zoom34", .path = "hint_btn/page",
     .words = [] { return "Hint: tap a piece, then an empty cell beside it. " + hexGoal(); }},
    {.scene = "iner13", .path = "cluepaper1", .frame = kSlidePaperOpen, .words = [] { return named(kSlideView, ": " + slideGoal(slideZoom63())); }},
    {.scene = "zoom63", .path = "puzzle_clip3/hint_btn", .frame = kHintOpen,
     .words = [] { return "Hint: tap a tile beside the empty place. " + slideGoal(slideZoom63()); }},
    {.scene = "zoom67", .path = "hint_btn2", .frame = kHintOpen,
     .words = [] { return "Hint: tap a tile beside the empty place. " + slideGoal(slideZoom67()); }},
};
// clang-format on

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() {
    static const std::vector<kit::ClueNeed> clues = [] {
        std::vector<kit::ClueNeed> out(std::begin(kClues), std::end(kClues));
        out.insert(out.end(), kStethoscopeRows.begin(), kStethoscopeRows.end());
        return out;
    }();
    return clues;
}

}  // namespace wm::levels::level11
