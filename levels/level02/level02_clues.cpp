// Each clue names its lock or puzzle by its view, as the art titles it, and gives the code as the dials
// show it, their frame numbers; the four notes of the cash give a dial each. The button codes'
// clues give the buttons by the numbers they carry. The ring, tile and token puzzles and the step
// dials have no clue of their own: their goal is said on the puzzle itself, place by place.
#include "levels/level02/level02_clues.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

// A clue names its lock or puzzle by its view, as the art titles it ("Room 4, safe").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

std::string code(const char* scene) {
    const DialLockRow& row = *dialLockOf(scene);
    return named(scene, " lock: " + kit::dialWords(row.answer.subspan(1)));
}

// Note k of the cash tells dial k of the lock of "zoom49".
std::string note(int k) {
    const DialLockRow& row = *dialLockOf("zoom49");
    return named(row.view, " lock, " + kit::partWords(k, "dial", std::to_string(row.answer[static_cast<size_t>(k)])));
}

std::string buttonCode(const char* what, const kit::SequenceTable& t) {
    return named(t.view, ": " + std::string(what) + ": " + kit::dialWords(kit::numbersIn(t.answer)));
}

// "button 1: 4 times": runs of presses of one button, a line each.
std::string shelfPresses() {
    const std::vector<int> p = kit::numbersIn(shelfCode().answer);
    std::string out = named(shelfCode().view, ": shelf buttons, in this order:");
    for (size_t i = 0; i < p.size();) {
        size_t j = i;
        while (j < p.size() && p[j] == p[i]) ++j;
        out += "\nbutton " + std::to_string(p[i]) + ": " + std::to_string(j - i) + (j - i == 1 ? " time" : " times");
        i = j;
    }
    return out;
}

// A goal by place, some places a line: "1-10: 2 1 1 1 1 2 1 1 1 1".
std::string placeLines(std::string heading, std::span<const int> byPlace, size_t perLine = 10) {
    for (size_t first = 1; first < byPlace.size(); first += perLine) {
        const size_t last = std::min(byPlace.size() - 1, first + perLine - 1);
        heading += "\n" + std::to_string(first) + "-" + std::to_string(last) + ": " +
                   kit::dialWords(byPlace.subspan(first, last - first + 1));
    }
    return heading;
}

std::string ringGoal() {
    const std::span<const int> goal = ringPuzzle6().rings.goal;
    return placeLines("Turn the rings until places 1 to " + std::to_string(goal.size() - 1) + " show:", goal, 20);
}

std::string slideGoal() {
    const kit::SlideTable& t = slidingTiles11().tiles;
    return placeLines("Slide the tiles until places 1 to " + std::to_string(t.goal.size() - 1) + " show (" +
                          std::to_string(t.empty) + ": the gap):",
                      t.goal);
}

// zoom19 looks at a few places only.
std::string swapGoal19() {
    const std::span<const int> goal = tileSwap19().tiles.goal;
    std::string out = "Move the pieces until";
    for (size_t p = 1; p < goal.size(); ++p)
        if (goal[p]) out += "\nplace " + std::to_string(p) + ": " + std::to_string(goal[p]);
    return out;
}

std::string swapGoal59() {
    const std::span<const int> goal = tileSwap59().tiles.goal;
    return placeLines("Swap the tiles until places 1 to " + std::to_string(goal.size() - 1) + " show:", goal);
}

std::string tokenGoal() {
    const kit::PathTable& t = tokenPath43().path;
    std::string out = "Bring the token (" + std::to_string(t.token) + ") to place " + std::to_string(t.goal);
    if (t.goal == static_cast<int>(t.start.size()) - 1) out += ", the last";
    return out;
}

std::string stepGoal() {
    const std::span<const int> answer = stepDials45().dials.answer;
    return placeLines("Step the dials until dials 1 to " + std::to_string(answer.size() - 1) + " show:", answer);
}

// "6 and 4": one group of the panel, its buttons by number.
std::string pairGroups() {
    const kit::PairMatchingTable& t = pairPanel32();
    std::string out = "Press together:";
    for (const kit::PairGroup& g : t.groups) {
        std::vector<std::string> names;
        for (const char* b : g.buttons)
            if (b) names.push_back(std::string(b).substr(std::string_view(t.buttonStem).size()));
        out += "\n";
        for (size_t k = 0; k < names.size(); ++k)
            out += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    }
    return out;
}

using kit::ClueNeed;

constexpr ClueNeed kClues[] = {
    {.scene = "zoom2", .path = "clue", .words = [] { return code("zoom3"); }},
    {.scene = "zoom4", .path = "puzz4/clue", .words = [] { return code("zoom5"); }},
    {.scene = "zoom22", .path = "puzz22/clue", .words = [] { return code("zoom10"); }},
    {.scene = "zoom13", .path = "clue", .words = [] { return code("zoom14"); }},
    {.scene = "zoom15", .path = "puzz15/clue", .words = [] { return code("zoom16"); }},
    {.scene = "zoom17", .path = "puzz17/clue", .words = [] { return code("zoom18"); }},
    {.scene = "iner1", .path = "clue", .words = [] { return code("zoom22"); }},
    {.scene = "iner5", .path = "clue", .words = [] { return code("zoom31"); }},
    {.scene = "iner7", .path = "puzin7/clue", .words = [] { return code("zoom33"); }},
    {.scene = "zoom38", .path = "puzz38/clue", .words = [] { return "Once the four boxes are in, " + code("zoom39"); }},
    {.scene = "iner8", .path = "puzin8/clue", .words = [] { return code("zoom46"); }},
    {.scene = "iner9", .path = "clue", .words = [] { return code("zoom47"); }},
    {.scene = "iner10", .path = "puzin10/m1", .frame = 2, .words = [] { return note(1); }},
    {.scene = "iner10", .path = "puzin10/m2", .frame = 2, .words = [] { return note(2); }},
    {.scene = "iner10", .path = "puzin10/m3", .frame = 2, .words = [] { return note(3); }},
    {.scene = "iner10", .path = "puzin10/m4", .frame = 2, .words = [] { return note(4); }},
    {.scene = "iner2", .path = "clue", .words = [] { return code("zoom52"); }},
    {.scene = "zoom51", .path = "puzz51/clue", .words = [] { return code("zoom54"); }},
    {.scene = "zoom57", .path = "puzz57/clue", .words = [] { return code("zoom55"); }},
    // the button codes: the shelf's clue view, the computer once the pen drive is in, the finger
    // print once revealed
    {.scene = "zoom36", .path = "clue", .words = shelfPresses},
    {.scene = "zoom50", .path = "puzz50", .frame = 3, .words = [] { return buttonCode("Card slot code", cardSlotCode()); }},
    {.scene = "zoom60", .path = "puzz60", .frame = 9, .words = [] { return buttonCode("Reader code", readerCode()); }},
    // the puzzles whose goal is said on them: their view's title names them
    {.scene = "zoom6", .path = "puzz6", .words = ringGoal},
    {.scene = "zoom11", .path = "puzz11", .words = slideGoal},
    {.scene = "zoom19", .path = "puzz19", .frame = 2, .words = swapGoal19},
    {.scene = "zoom32", .path = "puzz32", .words = pairGroups},
    {.scene = "zoom43", .path = "puzz43", .words = tokenGoal},
    {.scene = "zoom45", .path = "puzz45", .words = stepGoal},
    {.scene = "zoom59", .path = "puzz59", .words = swapGoal59},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level02
