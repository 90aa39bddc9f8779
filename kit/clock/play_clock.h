// The one-second play clock: it counts the seconds played while the level clip is not paused,
// reports each to the shell and shows them in timeText.
#pragma once

#include <string>

namespace wm::rt {
class Timers;
}

namespace wm::kit {

class PlayHost;

class PlayClock {
public:
    explicit PlayClock(PlayHost& host) : host_(host) {}
    ~PlayClock();
    PlayClock(const PlayClock&) = delete;
    PlayClock& operator=(const PlayClock&) = delete;

    void interaction();  // starts the clock; its handle goes to the level's id
    void timerfun();     // one tick

    std::string min, sec;  // the two halves of the text last shown

private:
    PlayHost& host_;
    rt::Timers* timers_ = nullptr;
    int started_ = 0;  // the timer this clock started, cleared with it on destruction
};

}  // namespace wm::kit
