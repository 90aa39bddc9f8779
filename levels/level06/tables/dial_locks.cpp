/*
 * Describes each dial lock in one row: its clip and dials, the answer, the flags and the confirm
 * button. A close view finds its row by scene name through dialLockOf, while dialLocks gives the
 * whole list. Except for zoom58's, the solved flags also move the room copies in rooms_data.cpp to
 * their last frame, so a flag renamed here must be renamed there.
 */
#include "levels/level06/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level06 {

namespace {

// The answer lists under the class's names.
constexpr int ansarrz13[] = {0, 4, 3, 1, 2};
// Entry 0 is filler, as dials count from n1: n1 must show 2, n2 10, n3 8 and n4 7. A list
// therefore holds one entry more than its row's dials, here 5 for 4.
constexpr int ansarrz22[] = {0, 2, 10, 8, 7};
constexpr int ansarrz26[] = {0, 2, 6, 5, 7, 3};
// Answers must stay within the row's dialFrames; the highest here is 8, and these dials have 9
// frames.
constexpr int ansarrz28[] = {0, 3, 6, 2, 8, 4, 7, 1, 5};
constexpr int ansarrz31[] = {0, 9, 6, 4, 1};
// dials 1 to 19 on frame 2, 20 to 27 on frame 1
constexpr int ansarrz37[] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int ansarrz44[] = {0, 3, 5, 1};
constexpr int ansarrz46[] = {0, 2, 1, 4, 3};
// Ten dials with only 1 and 2 as answers, though each dial has 3 frames.
constexpr int ansarrz51[] = {0, 2, 1, 2, 2, 1, 1, 2, 2, 1, 1};
constexpr int ansarrz55[] = {0, 1, 5, 4, 2, 3};
// Values may repeat, as each dial has its own entry: n2, n3 and n4 all need 3.
constexpr int ansarrz58[] = {0, 2, 3, 3, 3, 2};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom13", .clip = "puzz13", .stem = kDialStem, .dials = 4,  .answer = ansarrz13, .solvedFlag = "puzzlesolved10", .clueFlag = "puzzlesolved53", .confirmButton = "lz13"},
    {.view = "zoom22", .clip = "puzz22", .stem = kDialStem, .dials = 4,  .answer = ansarrz22, .solvedFlag = "puzzlesolved13", .clueFlag = "puzzlesolved12", .confirmButton = "lz22", .dialFrames = 11},
    {.view = "zoom26", .clip = "puzz26", .stem = kDialStem, .dials = 5,  .answer = ansarrz26, .solvedFlag = "puzzlesolved15", .clueFlag = "puzzlesolved14", .confirmButton = "lz26", .dialFrames = 8},
    {.view = "zoom28", .clip = "puzz28", .stem = kDialStem, .dials = 8,  .answer = ansarrz28, .solvedFlag = "puzzlesolved16", .clueFlag = "puzzlesolved62", .confirmButton = "lz28", .confirmRest = kit::ConfirmRest::Frame1, .dialFrames = 9},
    {.view = "zoom31", .clip = "puzz31", .stem = kDialStem, .dials = 4,  .answer = ansarrz31, .solvedFlag = "puzzlesolved19", .clueFlag = "puzzlesolved54", .confirmButton = "lz31", .dialFrames = 10},
    {.view = "zoom37", .clip = "puzz37", .stem = kDialStem, .dials = 27, .answer = ansarrz37, .solvedFlag = "puzzlesolved20", .clueFlag = "puzzlesolved50", .confirmButton = "lz37", .confirmRest = kit::ConfirmRest::Frame2, .dialFrames = 3, .dialSize = 28},
    {.view = "zoom44", .clip = "puzz44", .stem = kDialStem, .dials = 3,  .answer = ansarrz44, .solvedFlag = "puzzlesolved27", .clueFlag = "puzzlesolved26", .confirmButton = "lz44", .dialFrames = 6},
    {.view = "zoom46", .clip = "puzz46", .stem = kDialStem, .dials = 4,  .answer = ansarrz46, .solvedFlag = "puzzlesolved32", .clueFlag = "puzzlesolved55", .confirmButton = "lz46"},
    {.view = "zoom51", .clip = "puzz51", .stem = kDialStem, .dials = 10, .answer = ansarrz51, .solvedFlag = "puzzlesolved36", .clueFlag = "puzzlesolved43", .confirmButton = "lz51", .dialFrames = 3},
    {.view = "zoom55", .clip = "puzz55", .stem = kDialStem, .dials = 5,  .answer = ansarrz55, .solvedFlag = "puzzlesolved40", .clueFlag = "puzzlesolved51", .confirmButton = "lz55", .dialFrames = 6},
    // the final door: opened, it rests at its handle with the button at frame 1
    {.view = "zoom58", .clip = "puzz58", .stem = kDialStem, .dials = 5,  .answer = ansarrz58, .solvedFlag = "puzzlesolved41", .clueFlag = "puzzlesolved57", .confirmButton = "lz58", .confirmRest = kit::ConfirmRest::Frame1, .dialFrames = 4},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// Matches the view name, such as "zoom13", not the clip name "puzz13"; callers must handle nullptr
// for a scene without a lock.
const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, scene);
}

}  // namespace wm::levels::level06
