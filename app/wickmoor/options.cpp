/*
 * Reads the command line into Options in a single pass and holds the usage text that main prints
 * for --help and after a bad option. Options are only recorded here; main acts on them and checks
 * that the files exist. The first error ends the parse, and out may then be partly filled.
 */
#include "app/wickmoor/options.h"

#include <string_view>

namespace wm::app {

const char* usageText() {
    return "usage: wickmoor [--headless] [--script FILE [--screenshot FILE]] [--captions]\n"
           "                [--settings FILE] [--set KEY=VALUE]... [--print-settings]\n"
           "  --headless        no window and no sound device; with --script, time is virtual\n"
           "  --script FILE     play a script of taps and checks (docs/script-language.md)\n"
           "  --screenshot FILE after the script, write what the window shows as a PNG\n"
           "  --captions        for developers: caption each clip with its name and label\n"
           "                    (F1 in the window shows or hides them)\n"
           "  --settings FILE   a JSON settings file (default: settings.json in the data folder)\n"
           "  --set KEY=VALUE   override one setting; --print-settings lists them all\n";
}

std::optional<std::string> parseOptions(int argc, const char* const* argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Stepping i makes the loop skip the value. That word is taken as it stands, even when it
        // begins with dashes.
        auto value = [&](std::string& into) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::string(a) + " needs a value";
            into = argv[++i];
            return std::nullopt;
        };
        std::optional<std::string> err;
        if (a == "--headless") out.headless = true;
        else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--print-settings") out.printSettings = true;
        else if (a == "--captions") out.captions = true;
        else if (a == "--script") err = value(out.script);
        else if (a == "--screenshot") err = value(out.screenshot);
        else if (a == "--settings") err = value(out.settingsFile);
        else if (a == "--set") {
            std::string kv;
            err = value(kv);
            // Overrides pile up in the order given, while for the other options that take a value
            // the last one wins.
            if (!err) out.sets.push_back(kv);
        } else {
            return "unknown option " + std::string(a);
        }
        if (err) return err;
    }
    // Tested after the loop, so the order of the two options does not matter.
    if (!out.screenshot.empty() && out.headless) return "--screenshot needs the window (leave out --headless)";
    return std::nullopt;
}

}  // namespace wm::app
