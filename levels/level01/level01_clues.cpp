// Each clue names its lock by the room it stands in (or the item it is on) and gives the code as
// the dials show it, their frame numbers; a clue spread over four views gives each its dial.
#include "levels/level01/level01_clues.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/close_views_2/close_views_2_needs.h"
#include "levels/level01/rooms/rooms_needs.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/puzzle_tables.h"

namespace wm::levels::level01 {

namespace {

std::string_view lastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "Room 5" for a close view whose hotspot stands in "main5"; "Box" for an item's close-up.
std::string placeOf(std::string_view view) {
    for (const kit::CloseUp& c : closeUpTable())
        if (view == c.label) {
            std::string name = strInventoryObject()[static_cast<size_t>(std::stoi(c.item + 1))].name;
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            return name;
        }
    for (const kit::SceneNeeds& room : roomNeeds())
        for (const kit::ClipNeed& c : room.clips)
            if (lastName(c.path) == view) return "Room " + std::string(room.label).substr(4);
    return "A";
}

const DialLockRow& lock(const char* answerName) { return *dialLock(answerName); }

std::span<const int> answerOf(const DialLockRow& row) { return {row.answer.data() + 1, static_cast<size_t>(row.dials)}; }

std::string code(const char* answerName) {
    const DialLockRow& row = lock(answerName);
    return placeOf(row.view) + " lock: " + kit::dialWords(answerOf(row));
}

// The part of a four-clue lock that the view records: the dial of its flag's place in the row.
std::string part(const char* view) {
    for (const kit::ClueView& v : clueViewRows()) {
        if (std::string_view(v.view) != view) continue;
        for (const DialLockRow& row : dialLocks())
            for (size_t k = 0; k < row.clues.size(); ++k)
                if (row.clues[k] && std::string_view(row.clues[k]) == v.clue)
                    return placeOf(row.view) + " lock, " +
                           kit::partWords(static_cast<int>(k) + 1, "dial", std::to_string(row.answer[k + 1]));
    }
    return "";
}

std::string counterPresses() {
    return "Presses of buttons 1 to 5: " +
           kit::dialWords(std::span<const int>(kCounterPresses.data() + 1, kCounterPresses.size() - 1));
}

// Tiles 1 to 34 by their goal picture, in tens.
std::string ringGoal() {
    std::string out = "Ring goal, tiles 1 to 34:";
    for (size_t t = 1; t < final_array.size(); ++t) {
        if ((t - 1) % 10 == 0) out += (t == 1 ? "\n" : " ");
        out += kRingTileWords[final_array[t] - 1];
    }
    return out;
}

// "S5S4...": the buttons by their number, in the order they are pressed.
std::string colourOrder() {
    std::vector<int> order;
    for (std::string_view s = strs; s.size() >= 2; s.remove_prefix(2)) order.push_back(s[1] - '0');
    return "Press order: " + kit::dialWords(order);
}

// The goal picture of places 1 to 16, five a row, as the tiles show them.
std::string tileGoal(const char* what) {
    std::string out = what;
    for (size_t p = 1; p < kTileGoal.size(); ++p) {
        const char* w = kSlidingTileWords[kTileGoal[p] - 1];
        out += (p == 1 ? "\n" : (p - 1) % 5 == 0 ? ", " : " ");
        out += *w ? w : "empty";
    }
    return out;
}

using kit::ClueNeed;

constexpr ClueNeed kClues[] = {
    // dial locks
    {.scene = "zoom5", .path = "fmain1_power/Pwr/clue", .words = [] { return "Power dials: " + kit::dialWords(answerOf(lock("ansarr21"))); }},
    {.scene = "iner2", .path = "finer2_book/clue", .words = [] { return code("ansarr1"); }},
    {.scene = "iner4", .path = "clue", .words = [] { return code("ansarr2"); }},
    {.scene = "zoom2", .path = "clue", .words = [] { return part("zoom2"); }},
    {.scene = "zoom3", .path = "clue", .words = [] { return part("zoom3"); }},
    {.scene = "zoom17", .path = "clue", .words = [] { return part("zoom17"); }},
    {.scene = "zoom18", .path = "clue", .words = [] { return part("zoom18"); }},
    {.scene = "iner6", .path = "finer6_walky", .frame = 6, .words = [] { return code("ansarr3"); }},
    {.scene = "zoom28", .path = "clue", .words = [] { return code("ansarr4"); }},
    {.scene = "zoom22", .path = "fmain2_board", .frame = 1, .words = [] { return std::string("Board: dark, no power"); }},
    {.scene = "zoom22", .path = "fmain2_board", .frame = 2, .words = [] { return code("ansarr5"); }},
    {.scene = "main2", .path = "fmain2_board", .frame = 1, .words = [] { return std::string("Board: dark, no power"); }},
    {.scene = "main2", .path = "fmain2_board", .frame = 2, .words = [] { return code("ansarr5"); }},
    {.scene = "zoom20", .path = "fmain2_post", .frame = 6, .words = [] { return code("ansarr6"); }},
    {.scene = "zoom37", .path = "fmain7_circle", .frame = 2, .words = [] { return "The pieces read: " + kit::dialWords(answerOf(lock("ansarr45"))); }},
    {.scene = "iner13", .path = "fmain9_box/clue", .words = [] { return code("ansarr8"); }},
    {.scene = "zoom41", .path = "clue", .words = [] { return code("ansarr9"); }},
    {.scene = "iner5", .path = "finer5_gloves", .frame = 6, .words = [] { return code("ansarr20"); }},
    {.scene = "zoom6", .path = "clue", .words = [] { return part("zoom6"); }},
    {.scene = "zoom7", .path = "clue", .words = [] { return part("zoom7"); }},
    {.scene = "zoom23", .path = "clue", .words = [] { return part("zoom23"); }},
    {.scene = "zoom24", .path = "clue", .words = [] { return part("zoom24"); }},
    // puzzles
    {.scene = "iner1", .path = "finer1_card", .frame = 6, .words = counterPresses},
    {.scene = "iner11", .path = "finer11_boat", .frame = 6, .words = ringGoal},
    {.scene = "iner8", .path = "clue", .words = colourOrder},
    {.scene = "zoom36", .path = "fmain7_dust1", .frame = 40, .words = [] { return tileGoal("Under the dust, the tiles:"); }},
    {.scene = "zoom46", .path = "fmain9_puz1/hint_btn", .frame = 2, .words = [] { return tileGoal("Hint: slide the tiles to"); }},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level01
