/*
 * Pairs each lock view with its clip, its answer and the flags around it, so that arming code can
 * read a lock as data. The answer lists come first and the rows point into them; a scene label
 * then finds its row, or the whole table can be walked. List length and dial count are written
 * separately and must change together: a list holds one entry more than its row's dials. The flags
 * are plain names that also stand in the level's progress list, so a renamed flag has to change in
 * both places.
 */
#include "levels/level10/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level10 {

namespace {

// The answer lists under the class's names.
constexpr int ansarrz1[] = {0, 3, 5, 4, 2, 6};
// The leading 0 is a filler, as in every list here: dials are named from n1, so index k lines up
// with dial n<k>. Here n1 to n4 take 1, 2, 3, 4.
constexpr int ansarrz4[] = {0, 1, 2, 3, 4};
// Ten dials: n1 to n3 at 3, n4 to n7 at 1, n8 to n10 at 4. The coin drops share this clip but need
// it at frame 1, and their socket stops it at frame 2 when filled, where this lock takes over.
constexpr int ansarrz7[] = {0, 3, 3, 3, 1, 1, 1, 1, 4, 4, 4};
constexpr int ansarrz10[] = {0, 8, 4, 5, 9};
constexpr int ansarrz12[] = {0, 6, 5, 2, 5, 6};
constexpr int ansarrz13[] = {0, 2, 3, 4, 1};
constexpr int ansarrz19[] = {0, 4, 1, 2, 3};
// The number in this name matches the row's puzzlesolved17; in the other lists it is the view's
// number.
constexpr int ansarrz17[] = {0, 1, 2, 1, 2, 1, 2, 2, 1};  // zoom24's
constexpr int ansarrz32[] = {0, 5, 3, 2, 4};
constexpr int ansarrz33[] = {0, 3, 4, 1, 2};
constexpr int ansarrz37[] = {0, 4, 1, 4, 2, 4, 3, 1, 3, 2};
constexpr int ansarrz41[] = {0, 2, 1, 4, 3};
constexpr int ansarrz42[] = {0, 3, 4, 2, 1, 3};
constexpr int ansarrz45[] = {0, 5, 4, 3, 2};
constexpr int ansarrz49[] = {0, 4, 3, 1, 5, 2};
constexpr int ansarrz55[] = {0, 4, 8, 6, 3};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom1",  .clip = "puzz1",  .stem = kDialStem, .dials = 5,  .answer = ansarrz1,  .solvedFlag = "puzzlesolved1",                                .confirmButton = "lz1"},
    {.view = "zoom4",  .clip = "puzz4",  .stem = kDialStem, .dials = 4,  .answer = ansarrz4,  .solvedFlag = "puzzlesolved2",  .clueFlag = "chipsel_hit",    .confirmButton = "lz4"},
    {.view = "zoom7",  .clip = "puzz7",  .stem = kDialStem, .dials = 10, .answer = ansarrz7,  .solvedFlag = "puzzlesolved47",                               .confirmButton = "lz7"},  // armed at frame 2
    {.view = "zoom10", .clip = "puzz10", .stem = kDialStem, .dials = 4,  .answer = ansarrz10, .solvedFlag = "puzzlesolved49",                               .confirmButton = "lz10"},
    {.view = "zoom12", .clip = "puzz12", .stem = kDialStem, .dials = 5,  .answer = ansarrz12, .solvedFlag = "puzzlesolved6",  .clueFlag = "fullremote_hit", .confirmButton = "lz12"},
    {.view = "zoom13", .clip = "puzz13", .stem = kDialStem, .dials = 4,  .answer = ansarrz13, .solvedFlag = "puzzlesolved7",  .clueFlag = "puzzlesolved65", .confirmButton = "lz13"},
    {.view = "zoom19", .clip = "puzz19", .stem = kDialStem, .dials = 4,  .answer = ansarrz19, .solvedFlag = "puzzlesolved13", .clueFlag = "puzzlesolved12", .confirmButton = "lz19"},
    {.view = "zoom24", .clip = "puzz24", .stem = kDialStem, .dials = 8,  .answer = ansarrz17, .solvedFlag = "puzzlesolved17", .clueFlag = "puzzlesolved16", .confirmButton = "lz24"},  // frame 2 leads out
    {.view = "zoom32", .clip = "puzz32", .stem = kDialStem, .dials = 4,  .answer = ansarrz32, .solvedFlag = "puzzlesolved19", .clueFlag = "puzzlesolved56", .confirmButton = "lz32"},
    {.view = "zoom33", .clip = "puzz33", .stem = kDialStem, .dials = 4,  .answer = ansarrz33, .solvedFlag = "puzzlesolved20", .clueFlag = "puzzlesolved37", .confirmButton = "lz33"},
    {.view = "zoom37", .clip = "puzz37", .stem = kDialStem, .dials = 9,  .answer = ansarrz37, .solvedFlag = "puzzlesolved21", .clueFlag = "puzzlesolved57", .confirmButton = "lz37", .dialSize = 24},
    {.view = "zoom41", .clip = "puzz41", .stem = kDialStem, .dials = 4,  .answer = ansarrz41, .solvedFlag = "puzzlesolved27", .clueFlag = "puzzlesolved58", .confirmButton = "lz41"},
    {.view = "zoom42", .clip = "puzz42", .stem = kDialStem, .dials = 5,  .answer = ansarrz42, .solvedFlag = "puzzlesolved28", .clueFlag = "puzzlesolved39", .confirmButton = "lz42"},
    {.view = "zoom45", .clip = "puzz45", .stem = kDialStem, .dials = 4,  .answer = ansarrz45, .solvedFlag = "puzzlesolved29", .clueFlag = "puzzlesolved59", .confirmButton = "lz45"},
    {.view = "zoom49", .clip = "puzz49", .stem = kDialStem, .dials = 5,  .answer = ansarrz49, .solvedFlag = "puzzlesolved30", .clueFlag = "firesymbol_hit", .confirmButton = "lz49"},
    {.view = "zoom55", .clip = "puzz55", .stem = kDialStem, .dials = 4,  .answer = ansarrz55, .solvedFlag = "puzzlesolved31", .clueFlag = "puzzlesolved63", .confirmButton = "lz55"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// Each view has one row, so row order doesn't affect the result: "zoom4" gives the four-dial row
// with ansarrz4, "zoom2" gives nullptr. The row is static and the caller must not free it.
const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, scene);
}

}  // namespace wm::levels::level10
