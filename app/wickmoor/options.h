// The command line of wickmoor.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wm::app {

struct Options {
    bool headless = false;
    bool help = false;
    bool printSettings = false;
    bool captions = false;          // the window captions clips with their names
    std::string script;             // --script FILE
    std::string screenshot;         // --screenshot FILE
    std::string settingsFile;       // --settings FILE
    std::vector<std::string> sets;  // --set key=value, in order
};

// Returns the error, or nothing when the arguments are good.
std::optional<std::string> parseOptions(int argc, const char* const* argv, Options& out);
const char* usageText();

}  // namespace wm::app
