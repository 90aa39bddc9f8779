// Level 7's clues in words, made from the lock rows and the puzzle rows. A lock's clue is the view
// or close-up that sets its clue flag; where several views together set it (a derived flag), each
// shows its dials with their places. Hint pages say what the puzzle wants.
#include "levels/level07/level07_clues.h"

#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level07/puzzles/puzzles.h"
#include "levels/level07/tables/dial_locks.h"

namespace wm::levels::level07 {

namespace {

std::span<const int> answerOf(const char* view) {
    const DialLockRow* row = dialLockOf(view);
    return row ? row->answer.subspan(1) : std::span<const int>{};
}

// A clue names its lock or puzzle by its view, as the art titles it ("Room 2, cupboard").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

std::string code(const char* view) { return kit::lockWords(view, answerOf(view)); }

std::string dials(const char* view, int first, int last) { return kit::lockDialWords(view, answerOf(view), first, last); }

template <int Light>
std::string light() {
    const std::span<const int> at = lightsAt28();
    return named("zoom28", ", " + kit::partWords(Light, "light", "dial on " + std::to_string(at[Light])));
}

std::string tokenHint() {
    const kit::SlideTable& t = tokenGraph10();
    std::vector<int> goal;
    for (size_t k = 1; k < t.goal.size() && t.goal[k] != t.empty; ++k) goal.push_back(t.goal[k]);
    return "Hint: move the tokens until places 1 to " + std::to_string(goal.size()) + " show " + kit::dialWords(goal);
}

// The second ring's rule: its goal, two of whose places may hold each other's piece.
std::string ringHint() {
    const auto [a, b] = secondRingEitherWay39();
    return "Hint: fill and turn the rings until the first ring shows " + kit::dialWords(ringGoal39().subspan(1)) +
           "\nand the second ring " + kit::dialWords(secondRingGoal39().subspan(1)) + ", its " +
           kit::ordinalWord(a) + " and " + kit::ordinalWord(b) + " pieces either way round";
}

// zoom50 shows the loop of zoom13's five points, which may be drawn either way round.
std::string strokeTour() {
    const std::span<const char* const> tours = strokeTours13();
    std::string out = named("zoom13", ": join the points in this loop: ") + kit::dialWords(kit::numbersIn(tours.empty() ? "" : tours[0]));
    if (tours.size() > 1) out += "\n(or the other way round)";
    return out;
}

constexpr kit::ClueNeed kClues[] = {
    // the dial locks: zoom2's clue is spread over four views, zoom9's and zoom41's over two
    {.scene = "zoom1", .path = "clue", .words = [] { return dials("zoom2", 1, 1); }},
    {.scene = "zoom11", .path = "clue", .words = [] { return dials("zoom2", 2, 2); }},
    {.scene = "zoom26", .path = "clue", .words = [] { return dials("zoom2", 3, 3); }},
    {.scene = "zoom49", .path = "clue", .words = [] { return dials("zoom2", 4, 4); }},
    {.scene = "zoom4", .path = "z4puz", .frame = 4, .words = [] { return code("zoom5"); }},
    {.scene = "iner3", .path = "cluepaper", .frame = 4, .words = [] { return dials("zoom9", 1, 2); }},
    {.scene = "zoom8", .path = "clue", .words = [] { return dials("zoom9", 3, 4); }},
    {.scene = "zoom14", .path = "clue", .words = [] { return code("zoom15"); }},
    {.scene = "zoom19", .path = "clue", .words = [] { return code("zoom20"); }},
    {.scene = "iner2", .path = "book", .frame = 20, .words = [] { return code("zoom23"); }},
    {.scene = "zoom28", .path = "z28puz", .frame = 2, .words = [] { return code("zoom29"); }},
    {.scene = "zoom30", .path = "z30puz", .words = [] { return code("zoom31"); }},
    {.scene = "zoom34", .path = "z34puz/s1", .frame = 5, .words = [] { return code("zoom35"); }},
    {.scene = "iner4", .path = "clue2", .frame = 4, .words = [] { return dials("zoom41", 1, 3); }},
    {.scene = "zoom40", .path = "clue", .words = [] { return dials("zoom41", 4, 5); }},
    {.scene = "zoom44", .path = "z44puz", .words = [] { return code("zoom45"); }},
    // the puzzles: zoom3's buttons on the book's open page, zoom28's lights one a view, zoom13's
    // loop on the clue view of main1
    {.scene = "iner2", .path = "book", .frame = 15,
     .words = [] { return named(buttons3().view, ": buttons in order: " + kit::dialWords(kit::numbersIn(buttons3().answer))); }},
    {.scene = "zoom43", .path = "clue", .words = light<1>},
    {.scene = "zoom25", .path = "clue", .words = light<2>},
    {.scene = "zoom18", .path = "clue", .words = light<3>},
    {.scene = "zoom6", .path = "clue", .words = light<4>},
    {.scene = "zoom50", .path = "clue", .words = strokeTour},
    // the hint pages, open at "s3"
    {.scene = "zoom10", .path = "z10puz/hint_btn", .frame = 3, .words = tokenHint},
    {.scene = "zoom39", .path = "z39puz/hint_btn1", .frame = 3, .words = ringHint},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level07
