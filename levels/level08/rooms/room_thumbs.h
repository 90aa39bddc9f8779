// The thumbnails each room view shows: small copies of its close views' clips, in the order the
// package lays them out. A pick-up's thumbnail names the item's taken flag and is gone once it is
// taken; every other is bound to its view's steps (common/view_clips.h). The rooms and the package
// needs both read this list.
#pragma once

#include <span>

namespace wm::levels::level08 {

struct RoomThumb {
    const char* clip;
    const char* takenFlag = nullptr;  // a pick-up: hidden once this is set
};

inline constexpr RoomThumb kThumbs1[] = {
    {"m1zoom1"}, {"m1zoom2", "opener1_taken"}, {"m1zoom3"}, {"m1zoom4"}, {"m1zoom5"},
    {"m1zoom6"}, {"m1zoom8"},  {"m1zoom9"}, {"m1zoom10"}, {"m1zoom11"},
};
inline constexpr RoomThumb kThumbs2[] = {
    {"m2zoom12"}, {"m2zoom14"}, {"m2zoom15"}, {"m2zoom16"}, {"m2zoom17"}, {"m2zoom18"}, {"m2zoom19"}, {"m2zoom20"},
};
inline constexpr RoomThumb kThumbs3[] = {
    {"m3zoom23"}, {"m3zoom24", "opener2_taken"}, {"m3zoom25"}, {"m3zoom26"}, {"m3zoom27", "brush_taken"}, {"m3zoom28"},
    {"m3zoom29"}, {"m3zoom30"}, {"m3zoom31"}, {"m3zoom32"}, {"m3zoom33"}, {"m3zoom34"},
};
inline constexpr RoomThumb kThumbs4[] = {{"m4zoom38"}, {"m4zoom39"}, {"m4zoom40"}};

}  // namespace wm::levels::level08
