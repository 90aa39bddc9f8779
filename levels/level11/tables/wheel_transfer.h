// The wheel transfer of "zoom52" (puzzle_clip2) as data for the kit's ring transfer: three wheels
// of six segments, i1 to i6, i7 to i12 (the middle one) and i13 to i18; left_btn joins i3 and
// i12, right_btn i18 and i9. A filled middle segment shows its kind + 6, an emptied outer one 7.
#pragma once

#include "kit/puzzles/ring_transfer.h"

namespace wm::levels::level11 {

const kit::RingTransferTable& wheelTransfer();

}  // namespace wm::levels::level11
