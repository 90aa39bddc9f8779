// Each clue names its lock or puzzle by its view, as the art titles it, and gives the code as the dials
// show it, their frame numbers; the four views of the code lock of "zoom24" give a dial each.
#include "levels/level03/level03_clues.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/drop_words.h"
#include "levels/level03/rooms/room_table.h"
#include "levels/level03/scenes/scene_table.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {

namespace {

constexpr const char* kSwapView = "zoom16";  // the tile swap's close view

// A clue names its lock or puzzle by its view, as the art titles it ("Room 4, cabinet").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

std::span<const int> dialsOf(std::span<const int> answer) { return answer.subspan(1); }

const DialLockRow& dialLock(std::string_view view) {
    for (const DialLockRow& r : dialLocks())
        if (view == r.view) return r;
    return dialLocks().front();
}

const CodeLockRow& codeLock(std::string_view view) {
    for (const CodeLockRow& r : codeLocks())
        if (view == r.view) return r;
    return codeLocks().front();
}

std::string lockCode(const char* view) {
    return named(view, " lock: " + kit::dialWords(dialsOf(dialLock(view).answer)));
}

std::string code(const char* view, const char* before = "") {
    return std::string(before) + named(view, " lock: " + kit::dialWords(dialsOf(codeLock(view).answer)));
}

// The dial of a code lock whose condition the clue view records.
std::string part(const char* view) {
    for (const kit::ClueView& v : viewTables1().clues) {
        if (std::string_view(v.view) != view) continue;
        for (const CodeLockRow& row : codeLocks())
            for (size_t k = 0; k < row.conditions.size(); ++k)
                if (row.conditions[k] && std::string_view(row.conditions[k]) == v.clue)
                    return named(row.view, " lock, " + kit::partWords(static_cast<int>(k) + 1, "dial", std::to_string(row.answer[k + 1])));
    }
    return "";
}

// A goal picture by place, numbered as the tiles show their pictures.
std::string goalWords(const char* what, std::span<const int> goal, int perLine) {
    std::string out = what;
    for (size_t p = 1; p < goal.size(); ++p) {
        out += (p == 1 ? "\n" : (p - 1) % static_cast<size_t>(perLine) == 0 ? ",\n" : " ");
        out += std::to_string(goal[p]);
    }
    return out;
}

std::string swapGoal(const char* what) { return goalWords(what, tileSwap16().tiles.goal, 5); }

// "Tiles that swap, counted left to right: 1-2, 1-8, ...": each pair once, from the swap lists, as
// the tiles stand in a row that does not show which of them touch.
std::string swapPairs() {
    const std::span<const kit::PlaceList> swaps = tileSwap16().tiles.swaps;
    std::string out = "Tiles that swap, counted left to right:";
    bool first = true;
    for (size_t a = 1; a < swaps.size(); ++a)
        for (int b : swaps[a])
            if (static_cast<int>(a) < b) {
                out += first ? " " : ", ";
                out += std::to_string(a) + "-" + std::to_string(b);
                first = false;
            }
    return out;
}
// "1: 2 7; 2: 3 7 8; ...": each cell's links to the cells after it, from the neighbour lists, as the
// cells stand in rows that do not show which of them touch.
std::string slideLinks() {
    const std::span<const kit::PlaceList> links = slide50().tiles.neighbours;
    std::string out;
    for (size_t a = 1; a < links.size(); ++a) {
        std::string later;
        for (int b : links[a])
            if (static_cast<int>(a) < b) later += " " + std::to_string(b);
        if (later.empty()) continue;
        out += (out.empty() ? "" : ", ") + std::to_string(a) + ":" + later;
    }
    return out;
}
std::string slideRule() {
    return "Tap a picture linked to an empty cell (" + std::to_string(slide50().tiles.empty) +
           ") to move it. Links: " + slideLinks();
}
// Where a picture linked to both empty cells goes: the board never sends it back at once.
std::string bothEmptyRule() {
    return slide50().tiles.avoidsLastLeft
               ? "\nA picture linked to both empty cells moves into the one the last move did not leave."
               : "";
}
std::string slideGoal(const char* what) {
    const kit::SlideTable& t = slide50().tiles;
    return goalWords((std::string(what) + " (" + std::to_string(t.empty) + " stands for an empty cell)").c_str(), t.goal, 8);
}

// Each pipe's outer end, with the picture it must show.
std::string pipeGoals() {
    const kit::RingPuzzleTable& r = rings56();
    std::string out = named(r.view, ": turn the rings until the pipes' ends show:");
    for (const kit::RingPipe& p : r.pipes)
        out += "\nplace " + std::to_string(p.b) + ": " + std::to_string(r.rings.goal[p.b]);
    return out;
}

// What the board's rows are, what a turn and a tap do, from the ring and pipe rows: the board does
// not show its rings or its pipes.
std::string ringRule() {
    const kit::RingPuzzleTable& r = rings56();
    auto span = [](int first, int last) { return std::to_string(first) + "-" + std::to_string(last); };
    std::string out;
    int row = 0;
    for (std::span<const int> places : r.rings.rings) {
        ++row;
        out += "Row " + std::to_string(row) + ": ring " + std::to_string(row) + ", places " + span(places.front(), places.back()) + ".\n";
    }
    int outerFirst = 0, outerLast = 0;
    std::string pipes;
    for (const kit::RingPipe& p : r.pipes) {
        outerFirst = outerFirst ? std::min(outerFirst, p.b) : p.b;
        outerLast = std::max(outerLast, p.b);
        pipes += (pipes.empty() ? "" : ", ") + span(p.a, p.b);
    }
    return out + "Row " + std::to_string(row + 1) + ": the pipes' ends, places " + span(outerFirst, outerLast) + " (" +
           std::to_string(r.empty) + ": empty).\nA turn moves each picture of its ring one place on, the last to the first.\n"
           "Tap a ring place to send its picture down its pipe (the pipe's end sends its own back).\nPipes: " + pipes + ".";
}

// "the cassette tape is in the cassette player (tap ...)": where the items of a lock's conditions go
// into an item close-up, which is opened from the bar, not from a room; empty otherwise.
std::string inCloseUpWords(std::span<const char* const> flags) {
    const kit::LevelTables& tables = levelTables();
    std::vector<int> pictures;
    const char* scene = nullptr;
    for (const char* f : flags) {
        if (!f) continue;
        const kit::DropRule* by = nullptr;
        for (const kit::DropRule& r : tables.dropRules)
            if (r.hitFlag && std::string_view(r.hitFlag) == f) by = &r;
        if (!by || !by->scene || (scene && std::string_view(scene) != by->scene)) return "";
        scene = by->scene;
        pictures.push_back(by->items[0]);
    }
    if (!scene) return "";
    for (const kit::CloseUp& c : tables.closeUps) {
        if (std::string_view(c.label) != scene) continue;
        const std::string holder = tables.items[static_cast<size_t>(std::stoi(c.item + 1))].name;
        const std::string items = kit::itemsWords(tables.items, pictures);
        return "the " + items + (pictures.size() > 1 ? " are" : " is") + " in the " + holder + ": tap the " + holder +
               " in your bar to see it close up, and put the " + items + " in there";
    }
    return "";
}

// The pamphlet's pages, numbered on the frames they rest on ("s1" to "s6"), the last with its code.
constexpr int kPamphletPages = 6;
template <int N>
std::string pamphletPage() {
    const std::string page = "Page " + std::to_string(N) + " of " + std::to_string(kPamphletPages);
    return N == kPamphletPages ? page + "\n" + lockCode("zoom28") : page;
}

// The tile box's hint before it opens: it and the tiles wait for the paper read in its close-up
// (iner17), named as the bar names it.
std::string tileHintWaits() {
    const kit::LevelTables& tables = levelTables();
    for (const kit::CloseUp& c : tables.closeUps)
        if (std::string_view(c.label) == "iner17") {
            const kit::ItemInfo& paper = tables.items[static_cast<size_t>(std::stoi(c.item + 1))];
            return std::string("Hint: not yet. It opens, and the tiles count, once you tap the ") + paper.name +
                   " in your bar and open it.";
        }
    return "";
}

using kit::ClueNeed;

constexpr ClueNeed kClues[] = {
    // dial locks
    {.scene = "zoom1", .path = "clue", .words = [] { return lockCode("zoom2"); }},
    {.scene = "zoom5", .path = "clue", .words = [] { return lockCode("zoom6"); }},
    {.scene = "zoom17", .path = "m3zoom17", .frame = 4, .words = [] { return lockCode("zoom9"); }},
    {.scene = "iner2", .path = "iner2mc/clue", .words = [] { return lockCode("zoom25"); }},
    {.scene = "iner3", .path = "clue", .words = [] { return lockCode("zoom26"); }},
    {.scene = "iner4", .path = "iner4mc", .frame = 1, .words = pamphletPage<1>},
    {.scene = "iner4", .path = "iner4mc", .frame = 2, .words = pamphletPage<2>},
    {.scene = "iner4", .path = "iner4mc", .frame = 5, .words = pamphletPage<3>},
    {.scene = "iner4", .path = "iner4mc", .frame = 8, .words = pamphletPage<4>},
    {.scene = "iner4", .path = "iner4mc", .frame = 11, .words = pamphletPage<5>},
    {.scene = "iner4", .path = "iner4mc", .frame = 14, .words = pamphletPage<kPamphletPages>},
    {.scene = "zoom27", .path = "clue", .words = [] {
         return "The pamphlet: its last page, page " + std::to_string(kPamphletPages) + " of " +
                std::to_string(kPamphletPages) + ", tells a code";
     }},
    {.scene = "iner5", .path = "clue", .words = [] { return lockCode("zoom31"); }},
    {.scene = "iner6", .path = "clue", .words = [] { return lockCode("zoom51"); }},
    {.scene = "iner14", .path = "iner14mc/clue", .words = [] { return "Press to wake the lock it names.\n" + lockCode("zoom53"); }},
    {.scene = "iner7", .path = "clue", .words = [] { return lockCode("zoom57"); }},
    {.scene = "iner9", .path = "iner9mc/clue", .words = [] { return lockCode("zoom59"); }},
    // code locks
    {.scene = "zoom20", .path = "clue", .words = [] { return part("zoom20"); }},
    {.scene = "zoom21", .path = "clue", .words = [] { return part("zoom21"); }},
    {.scene = "zoom22", .path = "clue", .words = [] { return part("zoom22"); }},
    {.scene = "zoom23", .path = "clue", .words = [] { return part("zoom23"); }},
    // each is taken, plays its slot and comes back to the bar (a tool drop) until the lock takes them out
    {.scene = "zoom37", .path = "m4zoom37", .frame = 7, .words = [] {
         return code("zoom38", "Put in every chain and ring, one by one: each plays its slot and goes back to "
                               "your bar. They leave your bar when this lock opens:\n");
     }},
    {.scene = "iner8", .path = "iner8mc/clue", .words = [] { return code("zoom47"); }},
    {.scene = "zoom48", .path = "m5zoom48", .words = [] { return code("zoom49", "Press all four buttons.\n"); }},
    {.scene = "iner10", .path = "iner10mc/clue", .words = [] { return code("zoom10", "The tape says: "); }},
    // puzzles and their hint pages
    {.scene = "iner17", .path = "iner17mc/clue", .words = [] { return named(kSwapView, ": " + swapGoal("Tiles 1 to 10:")); }},
    {.scene = "zoom16", .path = "hint_btn", .frame = 1, .words = tileHintWaits},
    {.scene = "zoom16", .path = "hint_btn", .frame = 2,
     .words = [] { return std::string("Hint: ready. Tap Show hint for the picture each tile must show."); }},
    {.scene = "zoom16", .path = "hint_btn", .frame = 3,
     .words = [] { return swapGoal("Hint: swap neighbours\nuntil tiles 1 to 10 show") + "\n" + swapPairs(); }},
    {.scene = "iner15", .path = "iner15mc/clue", .words = [] { return named(slide50().view, ": " + slideGoal("Cells 1 to 23")); }},
    {.scene = "zoom50", .path = "hint_btn", .frame = 3,
     .words = [] { return slideGoal("Hint: cells 1 to 23 must show") + bothEmptyRule(); }},
    {.scene = "iner16", .path = "iner16mc/clue", .words = pipeGoals},
    {.scene = "zoom56", .path = "rule", .words = ringRule},
    // the tiles' pairs on the board itself: the row does not show which tiles touch
    {.scene = "zoom16", .path = "m3zoom16", .words = [] { return "Tap a tile, then a tile it swaps with. " + swapPairs(); }},
    // the paper's buttons: the design gives their order no clue
    {.scene = "zoom55", .path = "m5zoom55", .frame = 1,
     .words = [] { return std::string("Press 1, 2, 3, 4 in turn, once the battery is in Room 5's battery box."); }},
    // the move and the cells' links beside the board: the rows do not show which cells touch
    {.scene = "zoom50", .path = "hint_btn", .frame = 1, .words = slideRule},
    {.scene = "zoom50", .path = "hint_btn", .frame = 2, .words = slideRule},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

std::span<const kit::WaitNeed> waitNeeds() {
    static const std::vector<kit::WaitNeed> waits = [] {
        std::vector<kit::WaitNeed> out;
        static std::deque<std::string> words;  // the needs keep C strings
        auto add = [&](const char* view, const char* clip, const char* until) {
            if (until) out.push_back({.scene = view, .path = clip, .until = until});
            for (const RoomRow& room : roomRows())
                for (const char* copy : room.copies)
                    if (copy && std::string_view(copy) == clip)
                        out.push_back({.scene = room.room, .path = clip, .until = "it is opened up close"});
        };
        for (const DialLockRow& row : dialLocks()) add(row.view, row.clip, row.clueFlag ? "its clue is found" : nullptr);
        for (const CodeLockRow& row : codeLocks()) {
            // items put in place ("i21_hit") or clues and buttons seen to
            int items = 0, others = 0;
            for (const char* c : row.conditions) {
                if (!c) continue;
                (std::string_view(c).ends_with("_hit") ? items : others) += 1;
            }
            // items by name with the view they go in, where the drop rules tell
            const std::string inCloseUp = others ? "" : inCloseUpWords(row.conditions);
            const std::string inPlace =
                others ? "" : !inCloseUp.empty() ? inCloseUp : kit::itemsInPlaceWords(levelTables(), row.conditions);
            add(row.view, row.clip, items + others == 0 ? nullptr
                                    : !inPlace.empty() ? words.emplace_back(inPlace).c_str()
                                    : items && !others ? (items > 1 ? "its items are in place" : "its item is in place")
                                    : others > 1 ? "its clues are found" : "its clue is found");
        }
        return out;
    }();
    return waits;
}

}  // namespace wm::levels::level03
