// Plays a parsed script against a running game in virtual time.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/script/script.h"

namespace wm::rt {
class MainLoop;
class VirtualClock;
}  // namespace wm::rt

namespace wm::app {

struct ScriptOutcome {
    bool passed = true;
    bool quit = false;        // the script said quit (or the game asked to exit)
    std::string failure;      // "FILE:LINE: expected ..., found ..."
};

class ScriptRunner {
public:
    ScriptRunner(rt::MainLoop& loop, rt::VirtualClock& clock, std::ostream& out);

    // Runs line by line; stops at the first failed check or at quit.
    ScriptOutcome run(const Script& script);

private:
    bool step(const ScriptLine& line, ScriptOutcome& outcome);
    std::string where(const ScriptLine& line) const;
    // Spends ns nanoseconds of virtual time as a real run would: a tick at each frame boundary
    // inside it (the boundaries 1000/fps ms apart, on a grid that goes on from one wait to the
    // next), none for the part after the last one. The clock shows whole milliseconds; what is
    // left over is carried into the next call.
    void advance(int64_t ns);

    rt::MainLoop& loop_;
    rt::VirtualClock& clock_;
    std::ostream& out_;
    std::string file_;
    int64_t gridOrigin_ = 0;  // virtual time of frame boundary 0
    int64_t gridFrames_ = 0;  // boundaries passed since the origin
    int gridFps_ = 0;         // 0: no grid yet
    int64_t carriedNs_ = 0;   // waited beyond the clock's whole milliseconds, in nanoseconds
    int64_t carriedAt_ = 0;   // the clock's time when carriedNs_ was left; moved since: dropped
};

}  // namespace wm::app
