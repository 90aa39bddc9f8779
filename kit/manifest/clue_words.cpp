/*
 * Builds the text of clues from plain values and names. The small builders feed the larger ones:
 * lockWords joins sceneName and dialWords, while lockDialWords puts sceneName before partWords,
 * which takes its place word from ordinalWord. No state is kept between calls, so they can run in
 * any order.
 */
#include "kit/manifest/clue_words.h"

#include <algorithm>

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
        // A null name is written as empty text, since a string cannot append a null pointer.
        out += n ? n : "";
    }
    return out;
}

std::string ordinalWord(int n) {
    static constexpr const char* kWords[] = {"first", "second", "third", "fourth", "fifth",
                                             "sixth", "seventh", "eighth", "ninth", "tenth"};
    if (n >= 1 && n <= 10) return kWords[n - 1];
    const int last = n % 10, lastTwo = n % 100;
    // 11 to 13 are tested before the last digit: 21 gives "21st", but 111 gives "111th".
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

std::vector<int> numbersIn(std::string_view names) {
    std::vector<int> out;
    bool inNumber = false;
    for (char c : names) {
        const bool digit = c >= '0' && c <= '9';
        // The first digit after a non-digit opens a new entry at 0; "12" then grows it from 0 to 1
        // to 12.
        if (digit && !inNumber) out.push_back(0);
        if (digit) out.back() = out.back() * 10 + (c - '0');
        inNumber = digit;
    }
    return out;
}

std::string lockWords(std::string_view view, std::span<const int> answer) {
    return sceneName(view) + " lock: " + dialWords(answer);
}

std::string lockDialWords(std::string_view view, std::span<const int> answer, int first, int last,
                          std::string_view word) {
    std::string out;
    // Places count from 1 and are clamped to the answer: with four values, first 0 and last 9 give
    // places 1 to 4. An empty range gives an empty string.
    for (int k = std::max(first, 1); k <= last && k <= static_cast<int>(answer.size()); ++k) {
        if (!out.empty()) out += '\n';
        out += sceneName(view) + " lock, " + partWords(k, word, std::to_string(answer[static_cast<size_t>(k - 1)]));
    }
    return out;
}

std::string sceneName(std::string_view label) {
    std::string out = "{";
    out += label;
    out += '}';
    return out;
}

}  // namespace wm::kit
