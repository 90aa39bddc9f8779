#include "tools/levelpkg/engine/slot_words.h"

#include <cctype>
#include <cstring>
#include <string>

#include "tools/levelpkg/engine/words.h"

namespace wm::tools {

namespace {

// DejaVu Sans's advances of the printable ASCII signs from the space on, in thousandths of the size.
constexpr int kAdvances[] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,   // space to /
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,   // 0 to ?
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,  // @ to O
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,   // P to _
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,   // ` to o
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838,        // p to ~
};

bool isVowel(char c) { return std::strchr("aeiouyAEIOUY", c) != nullptr; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Two letters said as one sound or one onset, kept on one line.
bool keptTogether(char a, char b) {
    const char pair[] = {static_cast<char>(std::tolower(static_cast<unsigned char>(a))),
                         static_cast<char>(std::tolower(static_cast<unsigned char>(b))), 0};
    static constexpr const char* kPairs[] = {"ch", "sh", "th", "ph", "wh", "gh", "ck", "qu", "ng",
                                             "tr", "pr", "br", "cr", "dr", "gr", "fr", "pl", "bl", "cl",
                                             "fl", "gl", "sl", "st", "sc", "sp", "sk"};
    for (const char* p : kPairs)
        if (std::strcmp(p, pair) == 0) return true;
    return false;
}

// How well a break before word[k] reads: 2 between consonants, 1 after a vowel that a consonant and
// a vowel follow ("ma-chine"), 0 elsewhere; -1 where it may not stand.
int breakScore(const std::string& word, size_t k) {
    if (k < 2 || k + 3 > word.size() || !isLetter(word[k - 1]) || !isLetter(word[k])) return -1;
    if (keptTogether(word[k - 1], word[k])) return -1;
    if (!isVowel(word[k - 1]) && !isVowel(word[k])) return 2;
    // a pair said as one counts as one consonant ("ma-chine")
    const size_t next = keptTogether(word[k], word[k + 1]) ? k + 2 : k + 1;
    if (isVowel(word[k - 1]) && !isVowel(word[k]) && next < word.size() && isVowel(word[next])) return 1;
    return 0;
}

// Where to break a word too wide for a line: the best-reading place whose head fits, the longest
// of those; failing that, as much as fits.
size_t breakAt(const std::string& word, double width, double size) {
    size_t best = 0;
    int bestScore = -1;
    for (size_t k = 1; k < word.size(); ++k) {
        if (pixelWidth(word.substr(0, k) + "-", size) > width) break;
        const int score = breakScore(word, k);
        if (score >= bestScore && score >= 0) best = k, bestScore = score;
    }
    if (best) return best;
    size_t k = 1;
    while (k + 1 < word.size() && pixelWidth(word.substr(0, k + 1) + "-", size) <= width) ++k;
    return k;
}

}  // namespace

double pixelWidth(const std::string& line, double size) {
    constexpr double kDigit = 636;  // a sign outside ASCII: in digits' widths, as the layout has it
    double thousandths = 0;
    for (size_t at = 0; at < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[at]);
        size_t end = at + 1;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xc0) == 0x80) ++end;
        thousandths += c >= 32 && c < 127 ? kAdvances[c - 32] : lineWidth(line.substr(at, end - at)) * kDigit;
        at = end;
    }
    return thousandths * size / 1000;
}

std::vector<std::string> slotLines(const std::string& name, double width, double size) {
    std::vector<std::string> lines;
    std::string line;
    size_t from = 0;
    while (from <= name.size()) {  // the name's own lines, each broken to the width
        size_t stop = name.find('\n', from);
        if (stop == std::string::npos) stop = name.size();
        const std::string given = name.substr(from, stop - from);
        from = stop + 1;
        size_t start = 0;
        while (start < given.size()) {
            size_t end = given.find(' ', start);
            if (end == std::string::npos) end = given.size();
            std::string word = given.substr(start, end - start);
            start = end + 1;
            if (word.empty()) continue;
            if (!line.empty() && pixelWidth(line + " " + word, size) <= width) {
                line += " " + word;
                continue;
            }
            if (!line.empty()) lines.push_back(line), line.clear();
            while (pixelWidth(word, size) > width && word.size() > 1) {
                const size_t k = breakAt(word, width, size);
                lines.push_back(word.substr(0, k) + "-");
                word = word.substr(k);
            }
            line = word;
        }
        if (!line.empty()) lines.push_back(line), line.clear();
    }
    return lines;
}

}  // namespace wm::tools
