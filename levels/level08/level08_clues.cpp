// Level 8's clues in words, made from the lock rows and the puzzle rows. A lock's clue is where its
// clue flag is set; zoom18's needs both zoom13 and the paper, so each shows its dials with their
// places. The lock of zoom23 asks no clue: its own clip says its code.
#include "levels/level08/level08_clues.h"

#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level08/tables/dial_locks.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {

namespace {

std::span<const int> answerOf(const char* view) {
    const DialLockRow* row = dialLockOf(view);
    return row ? row->answer.subspan(1) : std::span<const int>{};
}

constexpr const char* kKeypadView = "zoom10";  // the keypad's close view

// A clue names its lock or puzzle by its view, as the art titles it ("Room 1, desk").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

std::string code(const char* view) { return kit::lockWords(view, answerOf(view)); }

std::string dials(const char* view, int first, int last) { return kit::lockDialWords(view, answerOf(view), first, last); }

std::string keypadCode() {
    std::string out = named(kKeypadView, ": keypad code: ");
    for (const char* c = keypad10().code; c && *c; ++c) {
        if (c != keypad10().code) out += ' ';
        out += *c;
    }
    return out;
}

std::string buttons(const char* where, const kit::SequenceTable& t) {
    return named(t.view, ": " + std::string(where) + ": " + kit::dialWords(kit::numbersIn(t.answer)));
}

std::string colourHint() {
    const kit::SwapTable& t = colourSwap39().tiles;
    std::vector<int> goal(t.goal.begin() + 1, t.goal.end());
    return "Hint: swap the nodes until nodes 1 to " + std::to_string(goal.size()) + " show " + kit::dialWords(goal);
}

constexpr kit::ClueNeed kClues[] = {
    // the dial locks
    {.scene = "zoom25", .path = "m3zoom25", .frame = 3, .words = [] { return code("zoom1"); }},
    {.scene = "zoom33", .path = "m3zoom33", .frame = 5, .words = [] { return code("zoom6"); }},
    {.scene = "iner2", .path = "iner2mc", .frame = 3, .words = [] { return dials("zoom18", 1, 2); }},
    {.scene = "zoom13", .path = "clue", .words = [] { return dials("zoom18", 3, 4); }},
    {.scene = "zoom23", .path = "m3zoom23", .frame = 1, .words = [] { return code("zoom23"); }},
    {.scene = "iner3", .path = "iner3mc", .frame = 3, .words = [] { return code("zoom38"); }},
    {.scene = "zoom10", .path = "m1zoom11", .frame = 3, .words = [] { return code("zoom40"); }},
    // the puzzles: zoom4's buttons on the paper of the glass box, zoom10's keypad on the tag,
    {.scene = "iner5", .path = "iner5mc", .frame = 3,
     .words = [] { return buttons("buttons in order", sequence4()); }},
    {.scene = "iner7", .path = "clue", .words = keypadCode},
    // zoom17's buttons in the lit lamp of zoom9, zoom19's under the sticker of the puzzle box
    {.scene = "zoom9", .path = "m1zoom10", .frame = 5, .words = [] { return buttons("In the lamp's light, buttons", sequence17()); }},
    {.scene = "iner6", .path = "z33puz", .frame = 6, .words = [] { return buttons("Under the sticker, buttons", sequence19()); }},
    // the hint page, open at "s3"
    {.scene = "zoom39", .path = "hint_btn", .frame = 3, .words = colourHint},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level08
