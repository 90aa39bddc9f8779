/*
 * Holds the answers and settings of the level's locks in two tables, one for dial locks and one
 * for code locks, and compares a shown code with an answer. A row points at its answer list and
 * names its view, its clip and the flag that records it solved. The room needs walk the dial locks
 * to find those copied in a room, and the view groups take their entries from the code locks. The
 * clip names differ across both tables, so a clip leads to at most one row.
 */
#include "levels/level03/tables/locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level03 {

namespace {

// The answer lists under the class's names.
constexpr int ansarr15[] = {0, 7, 3, 8, 4};
// The number in a list's name is not the puzzle's: this one belongs to "zoom6" and puz2_Corrected.
// Follow the row's answer field to find which lock a list opens.
constexpr int ansarr1[] = {0, 8, 3, 6};
// The leading 0 is a filler that lets dial k read entry k, so a list is one longer than its row's
// dials: 13 entries here for the 12 dials of "zoom9". Its highest value, 12, stays below that
// row's dialFrames of 13, and the other dial locks keep to the same limit.
constexpr int ansarr2[] = {0, 10, 9, 1, 7, 6, 5, 5, 4, 3, 12, 12, 2};
constexpr int ansarr5[] = {0, 3, 9, 5, 4};
constexpr int ansarr6[] = {0, 8, 5, 10, 7};
constexpr int ansarr7[] = {0, 4, 2, 3};
constexpr int ansarr8[] = {0, 2, 3, 1, 4};
constexpr int ansarr13[] = {0, 4, 2, 5, 3};
constexpr int ansarr14[] = {0, 3, 6, 4};
constexpr int ansarr16[] = {0, 4, 5, 4, 3};
constexpr int ansarr17[] = {0, 3, 8, 6, 10};

// clang-format off
constexpr DialLockRow kDialLocks[] = {
    {.view = "zoom2",  .clip = "m1zoom2",  .stem = kDialStem, .dials = 4,  .answer = ansarr15, .solvedFlag = "puz1_Corrected",  .clueFlag = "clue_saw1",        .confirmButton = "lock1",           .sound = "episode1_cboard", .dialFrames = 9},
    {.view = "zoom6",  .clip = "m2zoom6",  .stem = kDialStem, .dials = 3,  .answer = ansarr1,  .solvedFlag = "puz2_Corrected",  .clueFlag = "clue_saw2",        .confirmButton = "lock2",           .sound = "episode1_drawer", .dialFrames = 9},
    {.view = "zoom9",  .clip = "m2zoom9",  .stem = kDialStem, .dials = 12, .answer = ansarr2,  .solvedFlag = "puz3_Corrected",                                  .confirmButton = "lock3",           .sound = kSlide, .dialFrames = 13},
    {.view = "zoom25", .clip = "m4zoom25", .stem = kDialStem, .dials = 4,  .answer = ansarr5,  .solvedFlag = "puz6_Corrected",  .clueFlag = "billbook_clicked", .confirmButton = "lock5",           .sound = kSlide, .dialFrames = 10},
    {.view = "zoom26", .clip = "m4zoom26", .stem = kDialStem, .dials = 4,  .answer = ansarr6,  .solvedFlag = "puz7_Corrected",  .clueFlag = "clue_saw7",        .confirmButton = "lock6",           .sound = kSlide, .dialFrames = 11},
    {.view = "zoom28", .clip = "m4zoom28", .stem = kDialStem, .dials = 3,  .answer = ansarr7,  .solvedFlag = "puz8_Corrected",  .clueFlag = "paper5_clicked",   .confirmButton = "lock7",           .sound = kSlide, .dialFrames = 5},
    {.view = "zoom31", .clip = "m4zoom31", .stem = kDialStem, .dials = 4,  .answer = ansarr8,  .solvedFlag = "puz9_Corrected",  .clueFlag = "clue_saw8",        .confirmButton = "lock8",           .sound = kSlide, .dialFrames = 5},
    {.view = "zoom51", .clip = "m5zoom51", .stem = kDialStem, .dials = 4,  .answer = ansarr13, .solvedFlag = "puz13_Corrected", .clueFlag = "clue_saw9",        .confirmButton = "lock12",          .sound = kSlide, .dialFrames = 6},
    {.view = "zoom53", .clip = "m5zoom53", .stem = kDialStem, .dials = 3,  .answer = ansarr14, .solvedFlag = "puz14_Corrected", .clueFlag = "button_clicked",   .confirmButton = "lock13",          .sound = kSlide, .dialFrames = 7},
    {.view = "zoom57", .clip = "m5zoom57", .stem = kDialStem, .dials = 4,  .answer = ansarr16, .solvedFlag = "puz16_Corrected", .clueFlag = "clue_saw10",       .confirmButton = "lock15",          .sound = kSlide, .dialFrames = 6},
    {.view = "zoom59", .clip = "m5zoom59", .stem = kDialStem, .dials = 4,  .answer = ansarr17, .solvedFlag = "puz17_Corrected", .clueFlag = "locket_clicked",   .confirmButton = "m5zoom59/lock17", .sound = kSlide, .dialFrames = 11},
};
// clang-format on

constexpr int code24[] = {0, 6, 8, 7, 10};
// Code lists are named by their view's number and keep the same filler, so the five dials of
// "zoom38" take six entries.
constexpr int code38[] = {0, 9, 7, 10, 4, 5};
constexpr int code47[] = {0, 4, 2, 3};
constexpr int code49[] = {0, 2, 5, 3, 6};
constexpr int code10[] = {0, 2, 4, 3, 1};

// clang-format off
constexpr CodeLockRow kCodeLocks[] = {
    {.view = "zoom24", .back = "main4", .clip = "m4zoom24", .confirmButton = "lock4",  .dials = 4, .answer = code24,
     .conditions = {"clue_saw3", "clue_saw4", "clue_saw5", "clue_saw6"}, .solvedFlag = "puz5_Corrected", .reward = 15},
    {.view = "zoom38", .back = "main4", .clip = "m4zoom38", .confirmButton = "lock9",  .dials = 5, .answer = code38,
     .conditions = {"i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit"}, .takesOut = {21, 22, 23, 24, 25},
     .solvedFlag = "puz10_Corrected", .reward = 26},
    {.view = "zoom47", .back = "main4", .clip = "m4zoom47", .confirmButton = "lock10", .dials = 3, .answer = code47,
     .takesOut = {42}, .solvedFlag = "puz11_Corrected", .reward = 33},
    {.view = "zoom49", .back = "main5", .clip = "m5zoom49", .confirmButton = "lock11", .dials = 4, .answer = code49,
     .conditions = {"button1_pressed", "button2_pressed", "button3_pressed", "button4_pressed"}, .solvedFlag = "puz12_Corrected",
     .reward = 34},
    {.view = "zoom10", .back = "main2", .clip = "m2zoom10", .confirmButton = "lock16", .dials = 4, .answer = code10,
     .conditions = {"i5_hit"}, .takesOut = {13}, .solvedFlag = "puz18_Corrected", .inPlace = true},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kDialLocks; }

// The key is the clip, not the view: "m1zoom2" names a row, "zoom2" does not. The result points
// into the static table, so the caller must not free it.
const DialLockRow* dialLockOf(const char* clip) {
    return kit::rowNamed<DialLockRow>(kDialLocks, &DialLockRow::clip, clip);
}

// The rows also feed groupViews, which sorts them by the number in the view's label, so a row's
// place in the table does not decide its group.
std::span<const CodeLockRow> codeLocks() { return kCodeLocks; }

const CodeLockRow* codeLockOf(const char* clip) {
    return kit::rowNamed<CodeLockRow>(kCodeLocks, &CodeLockRow::clip, clip);
}

// The two lists are offset by one: answer has the filler at index 0, shown starts with the first
// dial. Answer {0, 4, 2, 3} matches shown {4, 2, 3}.
bool codeMatches(std::span<const int> answer, std::span<const int> shown) {
    // This test also keeps shown[k - 1] inside its span in the loop below. An empty answer fails
    // here, as its size can never be one more than that of shown.
    if (answer.size() != shown.size() + 1) return false;
    // Starts at 1 to pass over the filler, which no dial shows.
    for (size_t k = 1; k < answer.size(); ++k)
        if (shown[k - 1] != answer[k]) return false;
    // Reached only when every dial agrees, in order: the right numbers on the wrong dials do not
    // match.
    return true;
}

}  // namespace wm::levels::level03
