// Each clue names its lock (or puzzle) by its view, as the art titles that view, and gives the code
// as the dials show it, their frame numbers; a clue spread over four views gives each its dial.
#include "levels/level01/level01_clues.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/rooms/room_table.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/views/b/views_b_needs.h"

namespace wm::levels::level01 {

namespace {

constexpr const char* kCounterView = "zoom9";  // the counter puzzle, its presses on the card

// A clue names its lock or puzzle by its view, as the art titles it ("Room 5, cabinet").
std::string named(const char* view, std::string_view what) {
    return kit::sceneName(cluesNameViewBy(view)) + std::string(what);
}

const DialLockRow& lock(const char* answerName) { return *dialLock(answerName); }

std::span<const int> answerOf(const DialLockRow& row) { return {row.answer.data() + 1, static_cast<size_t>(row.dials)}; }

std::string code(const char* answerName) {
    const DialLockRow& row = lock(answerName);
    return named(row.view, " lock: ") + kit::dialWords(answerOf(row));
}

// The part of a four-clue lock that the view records: the dial of its flag's place in the row.
std::string part(const char* view) {
    for (const kit::ClueView& v : clueViewRows()) {
        if (std::string_view(v.view) != view) continue;
        for (const DialLockRow& row : dialLocks())
            for (size_t k = 0; k < row.clues.size(); ++k)
                if (row.clues[k] && std::string_view(row.clues[k]) == v.clue)
                    return named(row.view, " lock, ") +
                           kit::partWords(static_cast<int>(k) + 1, "dial", std::to_string(row.answer[k + 1]));
    }
    return "";
}

std::string counterPresses() {
    return named(kCounterView, ": presses of buttons 1 to 5: ") +
           kit::dialWords(std::span<const int>(kCounterPresses.data() + 1, kCounterPresses.size() - 1));
}

// Tiles 1 to 34 by their goal picture, in tens.
std::string ringGoal() {
    std::string out = named(kRingPuzzle.view, ": ring goal, tiles 1 to 34:");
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
    return named(kColourSequence.view, ": press order: ") + kit::dialWords(order);
}

// The goal picture of places 1 to 16 row by row, as the board stands them.
std::string tileGoal(const char* what) {
    std::string out = what;
    int row = -1;
    for (size_t p = 1; p < kTileGoal.size(); ++p) {
        const TileCell& cell = kTileCells[p];
        if (cell.row != row) {
            row = cell.row;
            out += cell.cols > 1 ? "\nthe wide place under the middle three: " : "\nrow " + std::to_string(row + 1) + ": ";
        } else {
            out += " ";
        }
        out += kSlidingTileWords[kTileGoal[p] - 1];
    }
    return out;
}

// A socket that takes several items, one a drop, before its lock answers: "takes 4 puzzle pieces,
// one by one".
std::string socketTakes(const char* scene, const char* target) {
    for (const kit::DropRule& r : dropRules()) {
        if (std::string_view(r.scene) != scene || !r.target || std::string_view(r.target) != target) continue;
        std::vector<std::string> names;
        for (int p : r.items)
            if (p > 0) names.push_back(strInventoryObject()[static_cast<size_t>(p)].name);
        if (names.empty()) break;
        const bool alike = std::all_of(names.begin(), names.end(), [&](const std::string& n) { return n == names[0]; });
        std::string what = alike ? std::to_string(names.size()) + " " + names[0] + (names.size() > 1 ? "s" : "") : "";
        if (!alike)
            for (const std::string& n : names) what += (what.empty() ? "" : ", ") + n;
        return named(scene, ": takes " + what + ", one by one; then its dials turn");
    }
    return "";
}

using kit::ClueNeed;

constexpr ClueNeed kClues[] = {
    // dial locks
    {.scene = "zoom5", .path = "fmain1_power/Pwr/clue", .words = [] { return code("ansarr21"); }},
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
    {.scene = "zoom37", .path = "fmain7_circle", .frame = 1, .words = [] { return socketTakes("zoom37", "fmain7_circle"); }},
    {.scene = "zoom37", .path = "fmain7_circle", .frame = 2, .words = [] { return code("ansarr45"); }},
    {.scene = "iner13", .path = "fmain9_box/clue",
     .words = [] { return "Press the button to wake the lock it names. " + code("ansarr8"); }},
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
    {.scene = "zoom36", .path = "fmain7_dust1", .frame = 40, .words = [] { return named(kSlidingTiles.view, ": ") + tileGoal("Under the dust, the tiles:"); }},
    {.scene = "zoom46", .path = "fmain9_puz1/hint_btn", .frame = 1,
     .words = [] { return std::string("Tap Hint to see here the picture the tiles make."); }},
    {.scene = "zoom46", .path = "fmain9_puz1/hint_btn", .frame = 2, .words = [] { return tileGoal("Hint: slide the tiles to"); }},
};

}  // namespace

const char* cluesNameViewBy(const char* view) {
    for (const kit::CloseUp& c : closeUpTable())
        if (std::string_view(view) == c.label) {
            const int picture = std::atoi(c.item + 1);
            const std::span<const kit::ItemInfo> items = strInventoryObject();
            if (picture > 0 && picture < static_cast<int>(items.size()) && items[static_cast<size_t>(picture)].scene)
                return items[static_cast<size_t>(picture)].scene;
        }
    return view;
}

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

std::span<const kit::WaitNeed> waitNeeds() {
    static const std::vector<kit::WaitNeed> waits = [] {
        struct Lock {
            const char* scene;
            const char* clip;
            const char* until;
        };
        // the counter waits for the card's clue, the pillar of "zoom61" (the plier's place) for the
        // lever turned in the handle of "zoom60" (their flags lie in their handlers, not a table)
        std::vector<Lock> locks{{kCounterView, "fmain2_candy", "its clue is found"},
                                {"zoom61", "fmain12_hole", "the lever turns the handle"}};
        for (const DialLockRow& row : dialLocks())
            if (row.clues[0]) locks.push_back({row.view, row.clip, row.clues[1] ? "its four clues are found" : "its clue is found"});
        std::vector<kit::WaitNeed> out;
        // the way to Room 7 stays shut till the Book's close-up has been seen (openWayToMain7)
        out.push_back({.scene = "main4", .path = "bmain7", .until = "the Book is opened: tap it in the bar"});
        for (const Lock& l : locks) {
            out.push_back({.scene = l.scene, .path = l.clip, .until = l.until});
            // a room binds its copy with the close view's steps: it answers there as well
            for (const RoomRow& room : roomTable())
                for (const char* copy : room.copies)
                    if (std::string_view(copy) == l.clip) out.push_back({.scene = room.label, .path = l.clip, .until = l.until});
        }
        return out;
    }();
    return waits;
}

}  // namespace wm::levels::level01
