// The congratulation screen's score: one million divided by the seconds played, rounded.
#pragma once

namespace wm::kit {

// Nearest integer to 1000000 / timeCount, a half going up. A time of 0 (or less) counts as one
// second, so a game finished before the first tick scores 1000000 instead of dividing by zero.
int score(int timeCount);

}  // namespace wm::kit
