#include "levels/level10/level10_clues.h"

#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level10/common/need_parts.h"
#include "levels/level10/tables/dial_locks.h"
#include "levels/level10/tables/puzzle_rows.h"

namespace wm::levels::level10 {

namespace {

using need_parts::kClipFrames;

// Frames the clues stand on, as the scene groups' needs give them.
constexpr int kBookLastPage = 9;      // inpuz3 at "a5"
constexpr int kPaperOpen = 4;         // inpuz4, inpuz7, inpuz9 opened
constexpr int kRepaired = 9;          // puzz23 at "a5"
constexpr int kLeverPulled = 4;       // every lever's last frame
constexpr int kLever1Rests = 3;       // lever 1 shown pulled on a later visit
constexpr int kHintOpen = 3;          // hint_btn at "s3"

std::span<const int> answerOf(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    return lock ? lock->answer.subspan(1) : std::span<const int>{};
}

// "4-dial lock: 1 2 3 4"
std::string lockCode(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    if (!lock) return std::string("no lock in ") + scene;
    return std::to_string(lock->dials) + "-dial lock: " + kit::dialWords(answerOf(scene));
}

// One dial of a lock whose code is spread over several clips: "second digit: 1".
std::string lockDigit(const char* scene, int dial) {
    const std::span<const int> answer = answerOf(scene);
    if (dial < 1 || dial > static_cast<int>(answer.size())) return std::string("no dial in ") + scene;
    return kit::partWords(dial, "digit", std::to_string(answer[dial - 1]));
}

// "n1n2n1" under the stem "n": "1, 2, 1", the buttons' numbers in tapping order.
std::string tapOrder(const kit::SequenceTable& t) {
    const std::string_view answer = t.answer, stem = t.buttonStem;
    std::vector<std::string> taps;
    for (size_t at = answer.find(stem); at != std::string_view::npos;) {
        const size_t next = answer.find(stem, at + stem.size());
        taps.emplace_back(answer.substr(at + stem.size(), next - at - stem.size()));
        at = next;
    }
    std::vector<const char*> names;
    for (const std::string& s : taps) names.push_back(s.c_str());
    return kit::listWords(names);
}

// The 4 by 4 board's goal, one picture a row: "1, 4, 2, 3".
std::string swapRows(const kit::TileSwapTable& t) {
    constexpr int kRow = 4;
    std::vector<std::string> rows;
    for (size_t place = 1; place < t.tiles.goal.size(); place += kRow) rows.push_back(std::to_string(t.tiles.goal[place]));
    std::vector<const char*> names;
    for (const std::string& s : rows) names.push_back(s.c_str());
    return kit::listWords(names);
}

// clang-format off
constexpr kit::ClueNeed kClues[] = {
    // locks whose code hangs in their room, with no clue flag
    {.scene = "main1",  .path = "clue1",  .words = [] { return lockCode("zoom1"); }},
    {.scene = "main1",  .path = "clue7",  .words = [] { return lockCode("zoom7"); }},
    {.scene = "main2",  .path = "clue10", .words = [] { return lockCode("zoom10"); }},
    // what a used item, a solved puzzle or an opened paper lays open sets its lock's clue flag
    {.scene = "zoom3",  .path = "puzz3",  .frame = kClipFrames,   .words = [] { return lockCode("zoom4"); }},
    {.scene = "zoom11", .path = "puzz11", .frame = kClipFrames,   .words = [] { return lockCode("zoom12"); }},
    {.scene = "iner3",  .path = "inpuz3", .frame = kBookLastPage, .words = [] { return lockCode("zoom13"); }},
    {.scene = "zoom18", .path = "puzz18", .frame = kClipFrames,   .words = [] { return lockCode("zoom19"); }},
    {.scene = "zoom23", .path = "puzz23", .frame = kRepaired,     .words = [] { return lockCode("zoom24"); }},
    {.scene = "zoom31", .path = "clue",   .words = [] { return lockCode("zoom32"); }},
    {.scene = "iner4",  .path = "inpuz4", .frame = kPaperOpen,    .words = [] { return lockCode("zoom33"); }},
    {.scene = "iner5",  .path = "clue",   .words = [] { return lockCode("zoom37"); }},
    {.scene = "zoom37", .path = "hint_btn", .frame = kHintOpen,
     .words = [] { return "Hint: set the dials as the clue paper says, " + kit::dialWords(answerOf("zoom37")) + ", then OK"; }},
    // each pulled lever shows one digit of zoom41's code
    {.scene = "zoom40", .path = "l1", .frame = kLever1Rests,  .words = [] { return lockDigit("zoom41", 1); }},
    {.scene = "zoom40", .path = "l1", .frame = kLeverPulled,  .words = [] { return lockDigit("zoom41", 1); }},
    {.scene = "zoom40", .path = "l2", .frame = kLeverPulled,  .words = [] { return lockDigit("zoom41", 2); }},
    {.scene = "zoom40", .path = "l3", .frame = kLeverPulled,  .words = [] { return lockDigit("zoom41", 3); }},
    {.scene = "zoom40", .path = "l4", .frame = kLeverPulled,  .words = [] { return lockDigit("zoom41", 4); }},
    {.scene = "iner7",  .path = "inpuz7", .frame = kPaperOpen,    .words = [] { return lockCode("zoom42"); }},
    {.scene = "zoom44", .path = "clue",   .words = [] { return lockCode("zoom45"); }},
    {.scene = "zoom48", .path = "puzz48", .frame = kClipFrames,   .words = [] { return lockCode("zoom49"); }},
    {.scene = "zoom54", .path = "clue",   .words = [] { return lockCode("zoom55"); }},
    // puzzles
    {.scene = "zoom8",  .path = "clue",   .words = [] { return "Tap the buttons: " + tapOrder(tapSequence9()); }},
    {.scene = "iner9",  .path = "inpuz9", .frame = kPaperOpen,
     .words = [] { return "Tile rows from the top: " + swapRows(tileSwap51()); }},
};
// clang-format on

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level10
