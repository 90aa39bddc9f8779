#include "levels/level10/level10_clues.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "levels/level10/common/need_parts.h"
#include "levels/level10/common/slot_filling.h"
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
constexpr int kArrowSet = 5;          // puzz15's arrow on its second-to-last frame
constexpr int kCdIn = 7;              // puzz20 with the CD in, its last frame
constexpr int kCounterStage = 1;      // puzz34's counters
constexpr int kColourStage = 2;       // puzz34's colour buttons
constexpr int kSlotsShown = 1;        // puzz16's puzzle frame

std::span<const int> answerOf(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    return lock ? lock->answer.subspan(1) : std::span<const int>{};
}

// A clue names its lock or puzzle by its view, as the art titles it ("Room 1, drawer").
std::string named(std::string_view view, const std::string& words) { return kit::sceneName(view) + words; }

// "{zoom1} lock: 1 2 3 4"
std::string lockCode(const char* scene) {
    const DialLockRow* lock = dialLockOf(scene);
    if (!lock) return std::string("no lock in ") + scene;
    return kit::lockWords(lock->view, answerOf(scene));
}

// One dial of a lock whose code is spread over several clips: "{zoom41} lock, second digit: 1".
std::string lockDigit(const char* scene, int dial) {
    return kit::lockDialWords(scene, answerOf(scene), dial, dial, "digit");
}

// "n1n2n1", or names "n16" "n11": "1, 2, 1", "16, 11", the buttons' numbers in order.
std::string tapOrder(std::string_view names) { return kit::listWords(kit::numbersIn(names)); }
std::string tapOrder(std::span<const char* const> names) { return tapOrder(kit::listWords(names)); }

// The 4 by 4 board's goal, one picture a row: "1, 4, 2, 3".
std::string swapRows(const kit::TileSwapTable& t) {
    constexpr int kRow = 4;
    std::vector<int> rows;
    for (size_t place = 1; place < t.tiles.goal.size(); place += kRow) rows.push_back(t.tiles.goal[place]);
    return kit::listWords(rows);
}

// "n13" as "13": a button by the number it shows.
std::string numberOf(std::string_view name, std::string_view stem = "n") {
    return std::string(name.substr(name.rfind(stem, 0) == 0 ? stem.size() : 0));
}

// Values from element 1 of a table whose element 0 is empty: "4, 4, 2, 1, 3".
std::string fromOne(std::span<const int> values) { return values.empty() ? "" : kit::listWords(values.subspan(1)); }

// One pair of zoom30's panel, shown by one of the four views whose entry is its gate.
std::string lampPair(int pair) {
    const std::span<const LampPair> pairs = lampPairs30();
    if (pair < 1 || pair > static_cast<int>(pairs.size())) return "no pair";
    const LampPair& p = pairs[static_cast<size_t>(pair - 1)];
    return named("zoom30", ": panel, lamp ") + std::to_string(p.lamp) + ": tap " + numberOf(p.first) + ", then " + numberOf(p.second);
}

// --- zoom16: each piece is named by the slot picture (frame) it fits.
using Slots = SlotFilling;

const Slots::PieceRow* pieceFitting(int slotFrame) {
    for (const Slots::PieceRow& r : Slots::pieces())
        if (r.fits == slotFrame) return &r;
    return nullptr;
}
std::string wheelSetting(const std::array<int, Slots::kWheels>& wheels) {
    std::string out;
    for (int w : wheels) out += (out.empty() ? "" : " ") + (w ? std::to_string(w) : std::string("-"));
    return out;
}

// A slot's frame: waiting for its piece, or holding one.
template <int Frame>
std::string slotWords() {
    if (Frame <= Slots::kEmptyFrames) return "slot " + std::to_string(Frame);
    for (const Slots::PieceRow& r : Slots::pieces())
        if (r.filled == Frame) return std::to_string(r.fits) + " in";
    return "no piece";
}
// The hole's frame: empty, or holding a piece.
template <int Frame>
std::string holeWords() {
    for (const Slots::PieceRow& r : Slots::pieces())
        if (r.hole == Frame) return "piece " + std::to_string(r.fits);
    return "empty hole";
}
// A piece on its wheel, by the slot it fits.
template <size_t Row>
std::string pieceWords() {
    const std::span<const Slots::PieceRow> rows = Slots::pieces();
    return Row < rows.size() ? std::to_string(rows[Row].fits) : std::string("?");
}

// The wheel settings that drop each piece, and how it goes on into its slot.
std::string slotRules() {
    std::string out = "Wheels 1-4 to drop a piece, then tap a wheel:";
    for (int slot = 1; slot <= Slots::kEmptyFrames; ++slot)
        if (const Slots::PieceRow* r = pieceFitting(slot))
            out += (slot > 1 ? ", " : " ") + std::to_string(slot) + ": " + wheelSetting(r->wheels);
    return out + ". At " + wheelSetting(Slots::transferSetting()) + ", its slot last: tap the hole.";
}

constexpr const char* kSlotPaths[] = {"puzz16/n1", "puzz16/n2", "puzz16/n3", "puzz16/n4", "puzz16/n5", "puzz16/n6"};
constexpr int kSlotFrames = 12;
constexpr int kHoleFrames = 7;
constexpr size_t kPieceRowsMax = 6;  // rows of the slot table given words, one a piece

template <size_t... I>
constexpr auto slotRows(std::index_sequence<I...>) {
    return std::array<kit::ClueNeed, sizeof...(I)>{kit::ClueNeed{
        .scene = "zoom16", .path = kSlotPaths[I / kSlotFrames], .frame = static_cast<int>(I % kSlotFrames) + 1,
        .words = &slotWords<static_cast<int>(I % kSlotFrames) + 1>}...};
}
template <size_t... I>
constexpr auto holeRows(std::index_sequence<I...>) {
    return std::array<kit::ClueNeed, sizeof...(I)>{
        kit::ClueNeed{.scene = "zoom16", .path = "puzz16/hole", .frame = static_cast<int>(I) + 1,
                      .words = &holeWords<static_cast<int>(I) + 1>}...};
}
// The piece of each row of the slot table, on its wheel: "puzz16/w4/h1".
template <size_t... I>
std::vector<kit::ClueNeed> pieceRows(std::index_sequence<I...>) {
    static std::array<std::string, sizeof...(I)> paths;
    std::vector<kit::ClueNeed> out;
    const std::span<const Slots::PieceRow> rows = Slots::pieces();
    constexpr std::array<std::string (*)(), sizeof...(I)> words = {&pieceWords<I>...};
    for (size_t k = 0; k < rows.size() && k < paths.size(); ++k) {
        paths[k] = std::string("puzz16/") + rows[k].wheel + "/" + rows[k].piece;
        out.push_back({.scene = "zoom16", .path = paths[k].c_str(), .words = words[k]});
    }
    return out;
}
constexpr auto kSlotRows = slotRows(std::make_index_sequence<std::size(kSlotPaths) * kSlotFrames>());
constexpr auto kHoleRows = holeRows(std::make_index_sequence<kHoleFrames>());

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
    {.scene = "zoom8",  .path = "clue",   .words = [] { return named(tapSequence9().view, ": tap the buttons: ") + tapOrder(tapSequence9().answer); }},
    {.scene = "iner9",  .path = "inpuz9", .frame = kPaperOpen,
     .words = [] { return named("zoom51", ": tile rows from the top: " + swapRows(tileSwap51())); }},
    // the arrow set shows the remote's keys; the CD in, the lights' order
    {.scene = "zoom15", .path = "puzz15/arrow1", .frame = kArrowSet,
     .words = [] { return named("zoom17", ": remote keys: " + tapOrder(remoteTaps17())); }},
    {.scene = "zoom20", .path = "puzz20", .frame = kCdIn, .words = [] { return named("zoom21", ": light in order: " + tapOrder(lightOrder21())); }},
    // each of the panel's four gates shows one pair
    {.scene = "zoom26", .path = "clue", .words = [] { return lampPair(1); }},
    {.scene = "zoom27", .path = "clue", .words = [] { return lampPair(2); }},
    {.scene = "zoom28", .path = "clue", .words = [] { return lampPair(3); }},
    {.scene = "zoom29", .path = "clue", .words = [] { return lampPair(4); }},
    // the rod plate's numbers are the glass's positions, step by step
    {.scene = "iner8",  .path = "clue",
     .words = [] { return named("zoom46", ": rod plate: glass at " + fromOne(glassSteps46()) + ", OK at each"); }},
    // the counters have no clue of their own: their goal is on the puzzle, under its view's title
    {.scene = "zoom34", .path = "puzz34", .frame = kCounterStage,
     .words = [] { return "Set the counters to " + fromOne(counterGoal34()); }},
    {.scene = "zoom34", .path = "puzz34", .frame = kColourStage, .words = [] { return std::string("Press both colour buttons"); }},
    {.scene = "zoom16", .path = "puzz16", .frame = kSlotsShown, .words = slotRules},
};

// The rows above, then zoom16's slots, hole and pieces, one row a frame.
std::vector<kit::ClueNeed> allClues() {
    std::vector<kit::ClueNeed> out(std::begin(kClues), std::end(kClues));
    out.insert(out.end(), kSlotRows.begin(), kSlotRows.end());
    out.insert(out.end(), kHoleRows.begin(), kHoleRows.end());
    const std::vector<kit::ClueNeed> pieces = pieceRows(std::make_index_sequence<kPieceRowsMax>());
    out.insert(out.end(), pieces.begin(), pieces.end());
    return out;
}
// clang-format on

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() {
    static const std::vector<kit::ClueNeed> clues = allClues();
    return clues;
}

}  // namespace wm::levels::level10
