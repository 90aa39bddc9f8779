// The loading indicator shows whole percents on frames 1 to 100.
#pragma once

#include <cstdint>

namespace wm::shell {

// The frame for a progress report: the rounded percentage, never below 1 nor above 100. A total
// of zero or unknown (negative) shows frame 1.
int indicatorFrame(int64_t loaded, int64_t total);

// The report that reaches 100 percent (a known, non-zero total).
bool indicatorFull(int64_t loaded, int64_t total);

}  // namespace wm::shell
