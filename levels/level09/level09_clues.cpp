#include "levels/level09/level09_clues.h"

#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level09/tables/dial_locks.h"
#include "levels/level09/tables/level_tables.h"
#include "levels/level09/tables/puzzle_rows.h"

namespace wm::levels::level09 {

namespace {

constexpr int kLanternLit = 4;  // m2zoom11 opened by the lantern, its last frame
constexpr int kPaperCut = 4;    // iner3mc cut open by the knife, its last frame
constexpr int kDrawing = 2;     // m2zoom6 at "s2"

constexpr const char* kDialView = "zoom6";     // the one dial (the drawing on its frame 2 is under its title)
constexpr const char* kWheelView = "zoom20";   // the wheel swap

// A clue names its lock or puzzle by its view, as the art titles it ("Room 2, chest").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

// "{zoom3} lock: 7 4 5 6"
std::string lockCode(const char* view) {
    const std::span<const int> answer = lockAnswer(view);
    return answer.empty() ? std::string("no lock in ") + view : kit::lockWords(view, answer);
}

// "Top row: 3, 1, 5, 2, 4": the wheel each ring place holds, as the places number the wheels.
std::string ringOrder() {
    std::string wheels;
    for (int w : ringGoal20()) wheels += (wheels.empty() ? "" : ", ") + std::to_string(w);
    return named(kWheelView, ": wheel swap, the top row left to right: " + wheels);
}

// "n3n1n2..." as the figure's lines, "3-1, 1-2, ...": the first accepted path draws every one.
std::string drawingLines() {
    const std::span<const char* const> paths = drawingPaths();
    if (paths.empty()) return "no drawing";
    const std::vector<int> points = kit::numbersIn(paths.front());
    const std::string from = points.empty() ? std::string("?") : std::to_string(points.front());
    std::string out = "Draw in one stroke from point " + from + ": ";
    for (size_t k = 1; k < points.size(); ++k)
        out += (k > 1 ? ", " : "") + std::to_string(points[k - 1]) + "-" + std::to_string(points[k]);
    return out;
}

constexpr kit::ClueNeed kClues[] = {
    {.scene = "zoom2", .path = "clue", .words = [] { return lockCode("zoom3"); }},
    {.scene = "zoom5", .path = "clue", .words = [] { return named(kDialView, " lock: the dial at " + std::to_string(dialGoal6())); }},
    {.scene = "zoom6", .path = "m2zoom6", .frame = kDrawing, .words = drawingLines},
    {.scene = "zoom11", .path = "m2zoom11", .frame = kLanternLit, .words = [] { return lockCode("zoom12"); }},
    {.scene = "iner3", .path = "iner3mc", .frame = kPaperCut, .words = ringOrder},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level09
