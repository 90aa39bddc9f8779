// Plays a parsed script against a running game in virtual time.
#pragma once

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

    rt::MainLoop& loop_;
    rt::VirtualClock& clock_;
    std::ostream& out_;
    std::string file_;
};

}  // namespace wm::app
