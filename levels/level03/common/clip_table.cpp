// Every stateful clip of level 3 that restores itself by a row, close views and item close-ups.
#include <cstring>

#include "levels/level03/common/clip_rows.h"

namespace wm::levels::level03 {

namespace {

constexpr const char* kCboard = "episode1_cboard";

// clang-format off
constexpr ClipRow kRows[] = {
    // dial locks: their answers and buttons are in tables/locks
    {.clip = "m1zoom2",  .opens = Opens::DialLock, .offers = {{{"obj1", 1}}}},
    {.clip = "m2zoom6",  .opens = Opens::DialLock, .offers = {{{"obj1", 3}}}},
    // the key used at zoom17 arms its twelve dials
    {.clip = "m2zoom9",  .opens = Opens::DialLock, .offers = {{{"obj1", 5, 1}, {"obj2", 6, 2}}}, .armedOnceSet = "i12_hit"},
    {.clip = "m4zoom25", .opens = Opens::DialLock, .offers = {{{"obj1", 16}}}, .takesOut = 45},
    {.clip = "m4zoom26", .opens = Opens::DialLock, .offers = {{{"obj1", 17}}}, .takesOut = 46},
    {.clip = "m4zoom28", .opens = Opens::DialLock, .offers = {{{"obj1", 18}}}, .takesOut = 17},
    {.clip = "m4zoom31", .opens = Opens::DialLock, .offers = {{{"obj1", 20}}}, .takesOut = 19},
    {.clip = "m5zoom51", .opens = Opens::DialLock, .offers = {{{"obj1", 36, 1}, {"obj2", 37, 2}}}, .takesOut = 47},
    {.clip = "m5zoom53", .opens = Opens::DialLock, .offers = {{{"obj1", 39}}}, .takesOut = 38},
    {.clip = "m5zoom57", .opens = Opens::DialLock, .offers = {{{"obj1", 42}}}, .takesOut = 41},
    // code locks
    {.clip = "m4zoom24", .opens = Opens::CodeLock, .offers = {{{"obj1", 15}}}},
    {.clip = "m4zoom38", .opens = Opens::CodeLock, .offers = {{{"obj1", 26}}}},
    {.clip = "m4zoom47", .opens = Opens::CodeLock, .offers = {{{"obj1", 33}}}},
    {.clip = "m5zoom49", .opens = Opens::CodeLock, .offers = {{{"obj1", 34}}}},
    {.clip = "m2zoom10", .opens = Opens::CodeLock},
    // click-to-open clips
    {.clip = "m2zoom7",  .opens = Opens::Click, .doneFlag = "box_clicked", .openLabel = "s2", .sound = kCboard, .offers = {{{"obj1", 4}}}},
    {.clip = "iner2mc",  .opens = Opens::Click, .doneFlag = "billbook_clicked", .openLabel = "s2"},
    {.clip = "iner9mc",  .opens = Opens::Click, .doneFlag = "locket_clicked", .openLabel = "s2"},
    {.clip = "iner11mc", .opens = Opens::Click, .doneFlag = "box1_clicked", .openLabel = "s2", .offers = {{{"obj1", 45}}}},
    {.clip = "iner13mc", .opens = Opens::Click, .doneFlag = "box2_clicked", .openLabel = "s2", .offers = {{{"obj1", 47}}}},
    {.clip = "iner15mc", .opens = Opens::Click, .doneFlag = "cluepaper1_clicked", .openLabel = "p1"},
    {.clip = "iner16mc", .opens = Opens::Click, .doneFlag = "cluepaper2_clicked", .openLabel = "p1"},
    {.clip = "iner17mc", .opens = Opens::Click, .doneFlag = "cluepaper3_clicked", .openLabel = "p1"},
    // drop targets waiting at "s1"
    {.clip = "m3zoom12", .opens = Opens::Drop, .doneFlag = "i7_hit",  .offers = {{{"obj1", 8}}}, .keepsItem = 7, .itemUsedUpWhen = "sccissor_hit"},
    {.clip = "m3zoom13", .opens = Opens::Drop, .doneFlag = "i8_hit",  .offers = {{{"obj1", 9}}}},
    {.clip = "m3zoom14", .opens = Opens::Drop, .doneFlag = "i9_hit",  .offers = {{{"obj1", 10}}}},
    {.clip = "m3zoom15", .opens = Opens::Drop, .doneFlag = "i44_hit", .offers = {{{"obj1", 11}}}, .innerClip = "a1"},
    {.clip = "m3zoom17", .opens = Opens::Drop, .doneFlag = "i12_hit", .offers = {{{"obj1", 13}}}},
    {.clip = "m3zoom18", .opens = Opens::Drop, .doneFlag = "i6_hit",  .offers = {{{"obj1", 14}}}},
    {.clip = "m4zoom29", .opens = Opens::Drop, .doneFlag = "i18_hit", .offers = {{{"obj1", 48}}}},
    {.clip = "m4zoom30", .opens = Opens::Drop, .doneFlag = "i48_hit", .offers = {{{"obj1", 19}}}},
    {.clip = "m4zoom39", .opens = Opens::Drop, .doneFlag = "i26_hit", .offers = {{{"obj1", 49}}}},
    {.clip = "m4zoom46", .opens = Opens::Drop, .doneFlag = "i32_hit", .leavesFor = "main4"},
    {.clip = "m5zoom54", .opens = Opens::Drop, .doneFlag = "i39_hit"},
    {.clip = "m5zoom58", .opens = Opens::Drop, .doneFlag = "i33_hit", .offers = {{{"obj1", 43}}}},
    {.clip = "iner1mc",  .opens = Opens::Drop, .doneFlag = "sccissor_hit", .offers = {{{"obj1", 44}}}},
};
// clang-format on

}  // namespace

std::span<const ClipRow> clipRows() { return kRows; }

const ClipRow* clipRow(const char* clip) {
    if (!clip) return nullptr;
    for (const ClipRow& r : kRows)
        if (std::strcmp(r.clip, clip) == 0) return &r;
    return nullptr;
}

}  // namespace wm::levels::level03
