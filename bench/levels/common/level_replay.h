// One level played again and again in one app, as a player who finishes it, goes Home and plays it
// anew: what a finished level leaves behind shows as memory that grows with every play. The first
// play fills the one-time caches; the growth counted is that of the plays after it (aim: 64 KB a
// play, for the peak and for the heap in use after Home).
#pragma once

#include <string>

namespace benchmark {
class State;
}

namespace wm::bench {

struct ReplayScripts {
    std::string start;  // the app's start to the level menu
    std::string first;  // the level opened, played to "cong" and Home
    std::string again;  // the same from the menu as Home leaves it
};

// Plays `first` once and `again` until `plays` plays are done, in one app, and reports the
// counters peak_KB_per_play, heap_KB_per_play and peak_MB.
void replayLevel(benchmark::State& state, const ReplayScripts& scripts, int plays);

}  // namespace wm::bench
