/*
 * Pads one-digit numbers with a zero: clockText(65) gives "01:05".
 */
#include "kit/clock/clock_text.h"

namespace wm::kit {

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() == 1 ? "0" + s : s;
}

std::string clockText(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

}  // namespace wm::kit
