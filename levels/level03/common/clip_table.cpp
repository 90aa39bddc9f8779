// Level 3's code locks as rows: what each offers at its last frame.
#include "kit/tables/row_named.h"
#include "levels/level03/common/clip_rows.h"

namespace wm::levels::level03 {

namespace {

// clang-format off
constexpr ClipRow kRows[] = {
    {.clip = "m4zoom24", .offers = {{{"obj1", 15}}}},
    {.clip = "m4zoom38", .offers = {{{"obj1", 26}}}},
    {.clip = "m4zoom47", .offers = {{{"obj1", 33}}}},
    {.clip = "m5zoom49", .offers = {{{"obj1", 34}}}},
    {.clip = "m2zoom10"},
};
// clang-format on

}  // namespace

std::span<const ClipRow> clipRows() { return kRows; }

const ClipRow* clipRow(const char* clip) { return kit::rowNamed<ClipRow>(kRows, &ClipRow::clip, clip); }

}  // namespace wm::levels::level03
