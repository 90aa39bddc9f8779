// Level 6's clues in words, made from the lock rows and the puzzle tables. Each lock's clue is
// the clip its clue flag is set by (or the close-up that sets it); a tap puzzle's clue is the
// picture its gate shows once the step before is done; the maze's goal is said beside it.
#include "levels/level06/level06_clues.h"

#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

namespace {

// A clue names its lock or puzzle by its view, as the art titles it ("Room 3, chest").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

// The lock's dials as they stand when it opens (the answer lists start with an unused 0).
std::span<const int> answerOf(const char* scene) {
    const DialLockRow* row = dialLockOf(scene);
    return row ? row->answer.subspan(1) : std::span<const int>{};
}

// "{zoom13} lock: 4 3 1 2"
std::string code(const char* scene) { return kit::lockWords(scene, answerOf(scene)); }

// One lever of zoom45 shows one dial of zoom46's lock.
template <int Dial>
std::string leverDial() { return kit::lockDialWords("zoom46", answerOf("zoom46"), Dial, Dial); }

std::string inOrder(std::string_view view, std::string_view what, std::string_view taps) {
    return named(view, ": " + std::string(what) + " in order: " + kit::dialWords(kit::numbersIn(taps)));
}

// "1 ×4, 2 ×9": runs of presses of one button.
std::string runs(std::string_view view, std::string_view taps) {
    std::string out = named(view, ": presses: ");
    const std::vector<int> p = kit::numbersIn(taps);
    for (size_t i = 0; i < p.size();) {
        size_t j = i;
        while (j < p.size() && p[j] == p[i]) ++j;
        if (i) out += ", ";
        out += std::to_string(p[i]) + " \u00d7" + std::to_string(j - i);
        i = j;
    }
    return out;
}

const char* colourName(char letter) {
    switch (letter) {
        case 'r': return "red";
        case 'g': return "green";
        case 'y': return "yellow";
        case 'b': return "blue";
        default: return "?";
    }
}

std::string colourCounts() {
    std::string out = named("zoom15", ": presses: ");
    for (const ColourCount& c : puzz15counts) {
        if (&c != &puzz15counts.front()) out += ", ";
        out += std::string(colourName(c.colour)) + " " + std::to_string(c.presses);
    }
    return out;
}

std::string letters() {
    std::string out = "Letters: ";
    for (char c : puzz32answer) {
        if (out.back() != ' ') out += ' ';
        out += c;
    }
    return out;
}

std::string tilesGoal() {
    std::vector<int> goal(puzz30goal.begin() + 1, puzz30goal.end());
    return named("zoom30", ": tiles, in order: " + kit::dialWords(goal) + " (1: the gap)");
}

std::string dotOrder() {
    std::vector<int> dots(puzz49arr.begin() + 1, puzz49arr.end());
    return named("zoom49", ": dots in order: " + kit::dialWords(dots));
}

// "pink: 1, 6": each ball the goal asks for, on its row and column counted from 1 at the top left.
std::string mazeGoal() {
    std::string out = "Bring the balls to their row, column (from the top left):";
    for (std::string_view ball : GOAL_BALL_POSITIONS) {
        if (ball.size() < 5) continue;
        const int frame = ball[4] - '0';
        const char* colour = frame >= 1 && frame <= static_cast<int>(BALL_COLOURS.size()) ? BALL_COLOURS[static_cast<size_t>(frame - 1)] : nullptr;
        out += "\n" + std::string(colour ? colour : "?") + ": " + std::to_string(ball[0] - '0' + 1) + ", " +
               std::to_string(ball[2] - '0' + 1);
    }
    return out;
}

constexpr kit::ClueNeed kClues[] = {
    // the dial locks, each where its clue flag is set
    {.scene = "zoom12", .path = "puzz12", .frame = 3, .words = [] { return code("zoom13"); }},
    {.scene = "zoom21", .path = "puzz21", .frame = 4, .words = [] { return code("zoom22"); }},
    {.scene = "zoom24", .path = "puzz24", .frame = 4, .words = [] { return code("zoom26"); }},
    {.scene = "zoom27", .path = "puzz27", .frame = 10, .words = [] { return code("zoom28"); }},
    {.scene = "iner4", .path = "paper", .words = [] { return code("zoom31"); }},
    {.scene = "zoom49", .path = "puzz49", .frame = 8, .words = [] { return code("zoom37"); }},
    {.scene = "zoom43", .path = "puzz43", .frame = 11, .words = [] { return code("zoom44"); }},
    {.scene = "zoom45", .path = "l1", .frame = 4, .words = leverDial<1>},
    {.scene = "zoom45", .path = "l2", .frame = 4, .words = leverDial<2>},
    {.scene = "zoom45", .path = "l3", .frame = 4, .words = leverDial<3>},
    {.scene = "zoom45", .path = "l4", .frame = 4, .words = leverDial<4>},
    {.scene = "iner7", .path = "puzin7", .frame = 4, .words = [] { return code("zoom51"); }},
    {.scene = "zoom57", .path = "puzz57", .frame = 4, .words = [] { return code("zoom55"); }},
    {.scene = "iner5", .path = "paper", .words = [] { return code("zoom58"); }},
    // the puzzles' clues
    {.scene = "zoom14", .path = "puzz14", .frame = 4, .words = colourCounts},
    {.scene = "zoom19", .path = "puzz19", .frame = 4, .words = [] { return inOrder("zoom20", "lever buttons", puzz20strs); }},
    {.scene = "zoom32", .path = "puzz28", .frame = 4, .words = letters},
    {.scene = "iner3", .path = "puzin3", .frame = 4, .words = tilesGoal},
    {.scene = "zoom40", .path = "puzz40", .frame = 2, .words = [] { return inOrder("zoom41", "buttons", puzz41strs); }},
    {.scene = "zoom40", .path = "puzz40", .frame = 3, .words = [] { return inOrder("zoom41", "buttons", puzz41strs); }},
    {.scene = "zoom40", .path = "puzz40", .frame = 4, .words = [] { return inOrder("zoom41", "buttons", puzz41strs); }},
    {.scene = "zoom47", .path = "puzz47", .frame = 15, .words = [] { return runs("zoom48", puzz48strs); }},
    {.scene = "iner6", .path = "paper", .words = dotOrder},
    {.scene = "iner8", .path = "paper", .words = [] { return inOrder("zoom57", "rod buttons", puzz57strs); }},
    // the maze has no clue: its goal is said beside it, under its view's title
    {.scene = "zoom33", .path = "puzz33/goal", .words = mazeGoal},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level06
