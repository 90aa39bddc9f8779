#include "tools/levelpkg/engine/words.h"

#include <algorithm>

namespace wm::tools {

namespace {

bool continues(unsigned char c) { return (c & 0xc0) == 0x80; }

// The first n characters of s, in bytes.
size_t bytesOf(const std::string& s, size_t n) {
    size_t at = 0;
    for (size_t k = 0; k < n && at < s.size(); ++k) {
        ++at;
        while (at < s.size() && continues(static_cast<unsigned char>(s[at]))) ++at;
    }
    return at;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The words of a line; a run of numbers ("2 3 1 3", a lock's answer) is one word, kept whole.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (!words.empty() && isDigit(word.front()) && isDigit(words.back().back()))
            words.back() += " " + word;
        else
            words.push_back(std::move(word));
    }
    return words;
}

void wrapLine(const std::string& text, size_t width, std::vector<std::string>& lines) {
    width = std::max<size_t>(width, 2);
    std::string line;
    for (std::string word : wordsOf(text)) {
        while (charCount(word) > width) {
            // what is left of the line first, then as much of the word as one line holds
            if (!line.empty()) lines.push_back(std::move(line)), line.clear();
            const size_t cut = bytesOf(word, width - 1);
            lines.push_back(word.substr(0, cut) + "-");
            word = word.substr(cut);
        }
        if (!line.empty() && charCount(line) + 1 + charCount(word) > width) lines.push_back(std::move(line)), line.clear();
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

size_t charCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !continues(static_cast<unsigned char>(c)); }));
}

std::vector<std::string> wrapWords(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        wrapLine(text.substr(start, end - start), width, lines);
        start = end + 1;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

size_t widestLine(const std::string& words) {
    size_t widest = 0;
    size_t start = 0;
    while (start <= words.size()) {
        size_t end = words.find('\n', start);
        if (end == std::string::npos) end = words.size();
        widest = std::max(widest, charCount(words.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

}  // namespace wm::tools
