#include "kit/manifest/clue_words.h"

namespace wm::kit {

std::string dialWords(std::span<const int> values) {
    std::string out;
    for (int v : values) {
        if (!out.empty()) out += ' ';
        out += std::to_string(v);
    }
    return out;
}

std::string listWords(std::span<const char* const> names) {
    std::string out;
    for (const char* n : names) {
        if (!out.empty()) out += ", ";
        out += n ? n : "";
    }
    return out;
}

std::string ordinalWord(int n) {
    static constexpr const char* kWords[] = {"first", "second", "third", "fourth", "fifth",
                                             "sixth", "seventh", "eighth", "ninth", "tenth"};
    if (n >= 1 && n <= 10) return kWords[n - 1];
    const int last = n % 10, lastTwo = n % 100;
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

std::string partWords(int place, std::string_view what, std::string_view value) {
    std::string out = ordinalWord(place);
    out += ' ';
    out += what;
    out += ": ";
    out += value;
    return out;
}

std::string sceneName(std::string_view label) {
    std::string out = "{";
    out += label;
    out += '}';
    return out;
}

}  // namespace wm::kit
