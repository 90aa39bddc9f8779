/*
 * Turns script text into checked command lines, or into one error that names the file and line.
 * parseScript cuts the text at newlines, splitWords breaks a line into words, the arity table
 * bounds their number, and checkWords then looks at the words themselves. That order matters,
 * because checkWords indexes words whose presence the arity check has established. Parsing ends at
 * the first error. The number checks here are what lets the runner convert words later without
 * checking them again.
 */
#include "app/script/script.h"

#include <charconv>
#include <cstdint>
#include <map>

namespace wm::app {
namespace {

// Both ends are inclusive; equal ends mean an exact count.
struct Arity {
    int min, max;
};

// Words each command takes after its name.
const std::map<std::string, Arity, std::less<>>& arities() {
    static const std::map<std::string, Arity, std::less<>> table = {
        {"tap", {1, 1}},     {"down", {1, 1}},     {"up", {1, 1}},   {"tapat", {2, 2}},
        {"drag", {3, 3}},    {"dragout", {1, 1}},  {"wait", {1, 1}}, {"waitfor", {3, 4}},
        {"idle", {0, 0}},    {"deactivate", {0, 0}}, {"expect", {2, 3}}, {"print", {1, 1}},
        {"quit", {0, 0}},
    };
    return table;
}

// Splits one line into words; double quotes group, backslash escapes inside quotes.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& err) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        // "#" opens a comment at the line's start or before a blank; "#2" is a path segment.
        if (line[i] == '#' && (words.empty() || i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t'))
            break;
        std::string word;
        // A quote groups only when it opens a word; inside a bare word it is an ordinary
        // character. The closing quote ends the word even with no blank after it, and "" gives an
        // empty word, which still counts towards the arity.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The character after a backslash is taken as it is, so \" gives a quote and \n
                // gives the letter n. A backslash that ends the line has nothing to escape and is
                // kept, and the line then fails as unclosed.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                err = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

// Bounds of what a script may ask for: a wait longer than an hour of play runs for ages even in
// virtual time, and numbers past these ends would not fit the integers they become.
constexpr double kMaxWaitMs = 3600000;
// The message for tapat in checkWords spells this bound out, so the two must change together.
constexpr double kMaxCoordinate = 100000;
// The largest 32-bit int: the runner reads frame numbers with std::stoi, which throws on anything
// greater.
constexpr double kMaxFrame = 2147483647;

// Digits with at most one point, a leading minus allowed; at least one digit.
bool isNumber(const std::string& s) {
    // This check is narrower than from_chars, which would also take "inf", "nan" and "1e5". A lone
    // "-" or "." fails for want of a digit.
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    bool dot = false, digit = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && !dot) dot = true;
        else if (s[i] >= '0' && s[i] <= '9') digit = true;
        else return false;
    }
    return digit;
}

// A number word within [least, most]; whole: no point allowed.
bool numberWithin(const std::string& s, double least, double most, bool whole = false) {
    if (!isNumber(s) || (whole && s.find('.') != std::string::npos)) return false;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up and the value must fit a double; both ends of the range are
    // allowed.
    return ec == std::errc{} && end == s.data() + s.size() && v >= least && v <= most;
}

// The cast keeps the text to "3600000"; std::to_string on the double would add six decimals.
std::string msRange() { return "from 0 to " + std::to_string(static_cast<int64_t>(kMaxWaitMs)); }

// Returns an empty string when the words are fine. Call it only after the arity check, as w[0] and
// w[1] are read without a look at the size.
std::string checkWords(const ScriptLine& l) {
    const auto& w = l.words;
    if (l.command == "wait" && !numberWithin(w[0], 0, kMaxWaitMs))
        return "wait takes milliseconds " + msRange() + ", found \"" + w[0] + "\"";
    if (l.command == "tapat" && (!numberWithin(w[0], -kMaxCoordinate, kMaxCoordinate) ||
                                 !numberWithin(w[1], -kMaxCoordinate, kMaxCoordinate)))
        return "tapat takes two numbers from -100000 to 100000";
    if (l.command == "drag" && w[1] != "onto") return "drag takes PATH onto PATH";
    if (l.command == "waitfor") {
        if (w[0] != "label") return "waitfor takes: label PATH LABEL [MS]";
        if (w.size() == 4 && !numberWithin(w[3], 0, kMaxWaitMs))
            return "waitfor's limit must be milliseconds " + msRange();
    }
    if (l.command == "expect") {
        // The counts include the check's own name, so "label" needs 3 words: label, PATH and
        // LABEL. The message subtracts one to count just what follows the name.
        static const std::map<std::string, int, std::less<>> kinds = {
            {"label", 3}, {"frame", 3}, {"text", 3}, {"visible", 2},
            {"hidden", 2}, {"present", 2}, {"absent", 2}};
        auto k = kinds.find(w[0]);
        if (k == kinds.end()) return "unknown check \"" + w[0] + "\"";
        if (static_cast<int>(w.size()) != k->second)
            return "expect " + w[0] + " takes " + std::to_string(k->second - 1) + " word(s)";
        // A point is refused here because std::stoi in the runner would read "2.5" as 2.
        if (w[0] == "frame" && !numberWithin(w[2], 0, kMaxFrame, true)) return "expect frame takes a frame number";
    }
    return {};
}

}  // namespace

std::optional<ScriptError> parseScript(std::string_view text, const std::string& file, Script& out) {
    out.file = file;
    // Lines left from an earlier parse go first. After an error, out holds the lines that came
    // before the faulty one.
    out.lines.clear();
    int number = 0;
    size_t pos = 0;
    // With "<=", empty text and the empty piece after a final newline still get one pass, which
    // ends at the break for lines without words.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        std::vector<std::string> words;
        std::string err;
        auto fail = [&](const std::string& m) {
            return ScriptError{file + ":" + std::to_string(number) + ": " + m};
        };
        if (!splitWords(raw, words, err)) return fail(err);
        // Blank and comment lines produce no ScriptLine but have been counted, so the numbers in
        // messages match the file.
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        ScriptLine line{number, words.front(), {words.begin() + 1, words.end()}};
        auto a = arities().find(line.command);
        if (a == arities().end()) return fail("unknown command \"" + line.command + "\"");
        int n = static_cast<int>(line.words.size());
        if (n < a->second.min || n > a->second.max)
            return fail(line.command + " takes " + std::to_string(a->second.min) +
                        (a->second.max != a->second.min ? " to " + std::to_string(a->second.max) : "") +
                        " word(s), found " + std::to_string(n));
        if (auto e = checkWords(line); !e.empty()) return fail(e);
        out.lines.push_back(std::move(line));
        if (end == text.size()) break;
    }
    return std::nullopt;
}

}  // namespace wm::app
