// State that level 1's close views 1 keep for the run of one level class object.
#pragma once

namespace wm::levels::level01 {

struct CloseViews1 {};

}  // namespace wm::levels::level01
