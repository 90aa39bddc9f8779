// The two four-dial locks of "zoom3" and "zoom12", as the clue words of the art read them.
#pragma once

#include <span>

namespace wm::levels::level09 {

inline constexpr const char* kDialLockViews[] = {"zoom3", "zoom12"};

// Dials 1 to 4 in order, as each must show; empty for a view with no dial lock.
std::span<const int> lockAnswer(const char* view);

}  // namespace wm::levels::level09
