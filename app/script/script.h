// A play script: parsed lines of pointer actions and checks (see docs/script-language.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wm::app {

struct ScriptLine {
    int number = 0;                  // 1-based line in the file
    std::string command;             // "tap", "expect", ...
    std::vector<std::string> words;  // the words after the command, quotes removed
};

struct Script {
    std::string file;
    std::vector<ScriptLine> lines;
};

struct ScriptError {
    std::string message;  // "FILE:LINE: what is wrong"
};

// Splits the text into lines and words and checks each command's arity. Never throws.
std::optional<ScriptError> parseScript(std::string_view text, const std::string& file, Script& out);

}  // namespace wm::app
