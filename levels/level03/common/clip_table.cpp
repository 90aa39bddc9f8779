// Every stateful clip of level 3 that restores itself by a row, close views and item close-ups.
#include "kit/tables/row_named.h"
#include "levels/level03/common/clip_rows.h"

namespace wm::levels::level03 {

namespace {

// clang-format off
constexpr ClipRow kRows[] = {
    {.clip = "m4zoom24", .opens = Opens::CodeLock, .offers = {{{"obj1", 15}}}},
    {.clip = "m4zoom38", .opens = Opens::CodeLock, .offers = {{{"obj1", 26}}}},
    {.clip = "m4zoom47", .opens = Opens::CodeLock, .offers = {{{"obj1", 33}}}},
    {.clip = "m5zoom49", .opens = Opens::CodeLock, .offers = {{{"obj1", 34}}}},
    {.clip = "m2zoom10", .opens = Opens::CodeLock},
    // drop targets waiting at "s1" that do more than the kit's stateful clips
    {.clip = "m3zoom12", .opens = Opens::Drop, .doneFlag = "i7_hit",  .offers = {{{"obj1", 8}}}, .keepsItem = 7, .itemUsedUpWhen = "sccissor_hit"},
    {.clip = "m3zoom15", .opens = Opens::Drop, .doneFlag = "i44_hit", .offers = {{{"obj1", 11}}}, .innerClip = "a1"},
};
// clang-format on

}  // namespace

std::span<const ClipRow> clipRows() { return kRows; }

const ClipRow* clipRow(const char* clip) { return kit::rowNamed<ClipRow>(kRows, &ClipRow::clip, clip); }

}  // namespace wm::levels::level03
