#include "tools/levelpkg/engine/words.h"

#include <algorithm>
#include <cstdint>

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

// The code point of the UTF-8 sequence at s[at], and where the next one starts.
uint32_t codePoint(const std::string& s, size_t& at) {
    const unsigned char c = static_cast<unsigned char>(s[at++]);
    const int more = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    uint32_t cp = more == 3 ? c & 0x07u : more == 2 ? c & 0x0fu : more == 1 ? c & 0x1fu : c;
    for (int k = 0; k < more && at < s.size() && continues(static_cast<unsigned char>(s[at])); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[at++]) & 0x3fu);
    return cp;
}

// A sign's advance in digits' widths, as DejaVu Sans draws it (a digit is 0.64 of the size).
double advanceOf(uint32_t cp) {
    if (cp == 0x2026) return 1.57;                  // …
    if (cp == 0xd7) return 1.32;                    // ×
    if (cp >= 0x2190 && cp <= 0x21ff) return 1.32;  // arrows
    if (cp >= 0x25a0 && cp <= 0x25ff) return 1.37;  // geometric shapes: ○ ● ▲ ▶
    if (cp >= 0x2600 && cp <= 0x2bff) return 1.4;   // symbols, dingbats
    return 1;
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
        const double wide = static_cast<double>(width);
        while (lineWidth(word) > wide) {
            // what is left of the line first, then as much of the word as one line holds
            if (!line.empty()) lines.push_back(std::move(line)), line.clear();
            size_t n = 1;
            while (n + 1 < charCount(word) && lineWidth(word.substr(0, bytesOf(word, n + 1))) + 1 <= wide) ++n;
            const size_t cut = bytesOf(word, n);
            lines.push_back(word.substr(0, cut) + "-");
            word = word.substr(cut);
        }
        if (!line.empty() && lineWidth(line) + 1 + lineWidth(word) > wide) lines.push_back(std::move(line)), line.clear();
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

double lineWidth(const std::string& line) {
    double w = 0;
    for (size_t at = 0; at < line.size();) w += advanceOf(codePoint(line, at));
    return w;
}

double widestLine(const std::string& words) {
    double widest = 0;
    size_t start = 0;
    while (start <= words.size()) {
        size_t end = words.find('\n', start);
        if (end == std::string::npos) end = words.size();
        widest = std::max(widest, lineWidth(words.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

}  // namespace wm::tools
