#include "shell/app_shell/loading_indicator.h"

#include <algorithm>
#include <cmath>

namespace wm::shell {
namespace {

long long roundedPercent(int64_t loaded, int64_t total) {
    return std::llround(static_cast<double>(loaded) / static_cast<double>(total) * 100.0);
}

}  // namespace

int indicatorFrame(int64_t loaded, int64_t total) {
    if (total <= 0 || loaded < 0) return 1;
    return static_cast<int>(std::clamp<long long>(roundedPercent(loaded, total), 1, 100));
}

bool indicatorFull(int64_t loaded, int64_t total) {
    return total > 0 && loaded >= 0 && roundedPercent(loaded, total) >= 100;
}

}  // namespace wm::shell
