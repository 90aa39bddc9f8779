#include "kit/screens/score.h"

#include <cstdint>

namespace wm::kit {

int score(int timeCount) {
    const int64_t t = timeCount < 1 ? 1 : timeCount;
    // exact integer rounding: floor((2 * 1e6 + t) / (2 * t)) is round-half-up of 1e6 / t
    return static_cast<int>((2 * int64_t{1000000} + t) / (2 * t));
}

}  // namespace wm::kit
