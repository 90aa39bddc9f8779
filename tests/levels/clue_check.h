// Reading a level's joined needs for its clues: every clue word a player can read, what a lock's
// dials show on its answer, and whether the clue clips' words carry it, whole ("{zoom5} lock:
// 1 3 4 2") or a dial a view ("{zoom5} lock, third dial: 4").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "kit/tables/dial_lock_row.h"

namespace wm::test {

// The words of every clue clip of the needs, its own and each frame's.
inline std::vector<std::string> clueWords(const kit::Needs& needs) {
    std::vector<std::string> out;
    for (const kit::SceneNeed& s : needs.scenes)
        for (const kit::Need& n : s.clips) {
            if (!n.clue) continue;
            if (!n.words.empty()) out.push_back(n.words);
            for (const std::string& w : n.frameWords)
                if (!w.empty()) out.push_back(w);
        }
    return out;
}

// What the dial at path in scene shows on frame f: its own words for the frame, else the number.
inline std::string dialShows(const kit::Needs& needs, const std::string& scene, const std::string& path, int f) {
    const kit::Need* dial = needs.clip(scene, path);
    if (dial && f >= 1 && f <= static_cast<int>(dial->frameWords.size()) && !dial->frameWords[f - 1].empty())
        return dial->frameWords[f - 1];
    return std::to_string(f);
}

// True when "what" stands in words after ": " and ends there (at the end, a line's end or a comma).
inline bool saysAfterColon(const std::string& words, const std::string& what) {
    for (size_t at = words.find(": " + what); at != std::string::npos; at = words.find(": " + what, at + 1)) {
        const size_t end = at + 2 + what.size();
        if (end == words.size() || words[end] == '\n' || words[end] == ',' || words[end] == '.') return true;
    }
    return false;
}

// The clues carry the code shown (one entry a dial): one clue gives it whole, or each dial has a
// clue that gives its place and value.
inline bool cluesCarry(const std::vector<std::string>& clues, const std::vector<std::string>& shown) {
    std::string whole;
    for (const std::string& s : shown) whole += (whole.empty() ? "" : " ") + s;
    for (const std::string& c : clues)
        if (saysAfterColon(c, whole)) return true;
    for (size_t k = 0; k < shown.size(); ++k) {
        const std::string part = kit::ordinalWord(static_cast<int>(k) + 1) + " dial";
        bool found = false;
        for (const std::string& c : clues)
            found = found || (c.find(part + ": " + shown[k]) != std::string::npos && saysAfterColon(c, shown[k]));
        if (!found) return false;
    }
    return true;
}

// The runs of numbers in words ("4-dial lock: 1 2 3 4" holds "4" and "1 2 3 4"), so an answer
// is found whole and not as a piece of a longer one.
inline std::vector<std::string> numberRuns(const std::string& words) {
    std::vector<std::string> runs;
    std::string run;
    const auto digit = [&](size_t k) { return k < words.size() && std::isdigit(static_cast<unsigned char>(words[k])); };
    for (size_t k = 0; k < words.size(); ++k) {
        if (digit(k)) {
            run += words[k];
        } else if (words[k] == ' ' && !run.empty() && digit(k + 1)) {
            run += ' ';
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    if (!run.empty()) runs.push_back(run);
    return runs;
}

// Some clue shows the whole answer, or each of its places shows its own part ("second digit: 6",
// after the lock's name: "{zoom5} lock, second digit: 6").
inline bool cluesCarry(const std::vector<std::string>& clues, std::span<const int> answer, const char* part = "digit") {
    const std::string whole = kit::dialWords(answer);
    for (const std::string& c : clues)
        for (const std::string& run : numberRuns(c))
            if (run == whole) return true;
    for (size_t k = 0; k < answer.size(); ++k) {
        const std::string piece = kit::partWords(static_cast<int>(k) + 1, part, std::to_string(answer[k]));
        bool found = false;
        for (const std::string& c : clues) found = found || c == piece || c.ends_with(", " + piece);
        if (!found) return false;
    }
    return !answer.empty();
}

// The clues that name the view a lock or puzzle stands in, as the art titles it.
inline std::vector<std::string> cluesNaming(const std::vector<std::string>& clues, std::string_view view) {
    const std::string name = kit::sceneName(view);
    std::vector<std::string> out;
    for (const std::string& c : clues)
        if (c.find(name) != std::string::npos) out.push_back(c);
    return out;
}

// Every line a clue clip shows, of its own words and its frames'.
inline std::vector<std::string> clueLines(const kit::Needs& needs) {
    std::vector<std::string> out;
    for (const std::string& words : clueWords(needs)) {
        std::istringstream in(words);
        for (std::string line; std::getline(in, line);) out.push_back(line);
    }
    return out;
}

// Every lock's code stands on a clue line as its dials show it, named by the lock's view: whole
// ("{zoom5} lock: 1 3 4 2") or each dial on a line with its place ("{zoom5} lock, first dial: 1";
// part is what the level's clues call a dial). A changed answer or a lost clue clip fails here.
inline void expectLocksOnClues(const kit::Needs& needs, std::span<const kit::DialLockRow> locks,
                               const char* part = "digit") {
    const std::vector<std::string> lines = clueLines(needs);
    // a line that is s, or ends with it after other words ("{zoom2} lock, first dial: 5")
    const auto shown = [&](const std::string& s) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l == s || l.ends_with(" " + s) || l.ends_with(", " + s);
        });
    };
    for (const kit::DialLockRow& row : locks) {
        const std::span<const int> code = row.answer.empty() ? row.answer : row.answer.subspan(1);
        EXPECT_FALSE(code.empty()) << row.view << " has no answer";
        const std::string answer = kit::dialWords(code);
        const std::string name = kit::sceneName(row.view) + " lock";
        bool parts = true;
        bool named = true;
        for (size_t k = 0; k < code.size(); ++k) {
            const std::string piece = kit::partWords(static_cast<int>(k) + 1, part, std::to_string(code[k]));
            parts = parts && shown(piece);
            named = named && shown(name + ", " + piece);
        }
        EXPECT_TRUE(shown("lock: " + answer) || parts) << row.view << " wants " << answer;
        EXPECT_TRUE(shown(name + ": " + answer) || named) << row.view << " is not named by its clue";
    }
}

}  // namespace wm::test
