// Every dial lock of level 2 has a clue that shows its code as its dials do, made from the lock
// table, and every other puzzle shows its code or goal in words made from its table: the package a
// player sees cannot hide or misstate an answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "kit/manifest/needs.h"
#include "levels/level02/level02_needs.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level02 {
namespace {

TEST(Level2Clues, EveryDialLockHasAClueWithItsCode) {
    const kit::Needs needs = kit::levelPackageNeeds(level02Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    for (const DialLockRow& row : dialLocks()) {
        SCOPED_TRACE(row.view);
        std::vector<std::string> shown;
        for (int k = 1; k <= row.dials; ++k)
            shown.push_back(test::dialShows(needs, row.view, std::string(row.clip) + "/" + kDialStem + std::to_string(k),
                                            row.answer[static_cast<size_t>(k)]));
        EXPECT_TRUE(test::cluesCarry(clues, shown)) << "no clue shows " << ::testing::PrintToString(shown);
        EXPECT_TRUE(test::cluesCarry(test::cluesNaming(clues, row.view), shown)) << "no clue names " << row.view;
    }
}

const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(level02Needs());
    return n;
}

// The words a clip shows as a clue on a frame (0: its own words).
std::string clueOn(const char* scene, const char* path, int frame) {
    const kit::Need* c = needs().clip(scene, path);
    if (!c || !c->clue) return "";
    if (frame == 0) return c->words;
    return frame <= static_cast<int>(c->frameWords.size()) ? c->frameWords[static_cast<size_t>(frame - 1)] : "";
}

std::vector<std::string> linesOf(const std::string& words) {
    std::vector<std::string> out;
    std::istringstream in(words);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<int> numbersIn(const std::string& s) {
    std::vector<int> out;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        if (!w.empty() && std::isdigit(static_cast<unsigned char>(w[0]))) out.push_back(std::stoi(w));
    return out;
}

// The numbers after "label: " on its line, the label at its start or after the view's name.
std::vector<int> after(const std::string& words, const std::string& label) {
    for (const std::string& line : linesOf(words)) {
        const size_t at = line.find(label + ": ");
        if (at != std::string::npos && (at == 0 || line[at - 1] == ' '))
            return numbersIn(line.substr(at + label.size() + 2));
    }
    return {};
}

// The values after every line's "a-b: ", in order: a goal given place by place.
std::vector<int> byPlace(const std::string& words) {
    std::vector<int> out;
    for (const std::string& line : linesOf(words)) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos || line.find('-') > colon) continue;
        for (int v : numbersIn(line.substr(colon + 2))) out.push_back(v);
    }
    return out;
}

std::vector<int> from1(std::span<const int> byIndex) { return {byIndex.begin() + 1, byIndex.end()}; }

// What the buttons of a code show, pressed in its order ("n2n3n7": the words on n2, n3, n7).
std::vector<int> buttonsShown(const char* scene, const kit::SequenceTable& t) {
    std::vector<int> out;
    const std::string answer = t.answer;
    const std::string stem = t.buttonStem;
    for (size_t at = answer.find(stem); at != std::string::npos;) {
        const size_t next = answer.find(stem, at + stem.size());
        const std::string name = answer.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const kit::Need* b = needs().clip(scene, std::string(t.name) + "/" + name);
        out.push_back(b && !b->words.empty() ? std::stoi(b->words) : -1);
        at = next;
    }
    return out;
}

TEST(Level2Clues, EveryButtonCodeIsShownAsItsButtonsAreNumbered) {
    EXPECT_EQ(after(clueOn("zoom50", "puzz50", 3), "Card slot code"), buttonsShown("zoom30", cardSlotCode()));
    EXPECT_EQ(after(clueOn("zoom60", "puzz60", 9), "Reader code"), buttonsShown("zoom40", readerCode()));

    // the shelf's presses, a run of one button a line
    std::vector<int> shelf;
    for (const std::string& line : linesOf(clueOn("zoom36", "clue", 0))) {
        const std::vector<int> n = numbersIn(line.substr(0, line.find(':')));
        const std::vector<int> times = after(line, "button " + (n.empty() ? std::string() : std::to_string(n[0])));
        if (n.size() == 1 && times.size() == 1) shelf.insert(shelf.end(), static_cast<size_t>(times[0]), n[0]);
    }
    EXPECT_EQ(shelf, buttonsShown("zoom37", shelfCode()));

    // the pair panel's groups, one a line, by the numbers on their buttons
    const kit::PairMatchingTable& pairs = pairPanel32();
    const std::vector<std::string> lines = linesOf(clueOn("zoom32", "puzz32", 0));
    for (const kit::PairGroup& g : pairs.groups) {
        std::vector<int> shown;
        for (const char* b : g.buttons)
            if (b) shown.push_back(std::stoi(needs().clip("zoom32", std::string("puzz32/") + b)->words));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return numbersIn(l) == shown; }))
            << g.buttons[0];
    }
}

TEST(Level2Clues, PuzzlesWithNoClueSayTheirGoalOnThemselves) {
    EXPECT_EQ(byPlace(clueOn("zoom6", "puzz6", 0)), from1(ringPuzzle6().rings.goal));
    EXPECT_EQ(byPlace(clueOn("zoom11", "puzz11", 0)), from1(slidingTiles11().tiles.goal));
    EXPECT_EQ(byPlace(clueOn("zoom59", "puzz59", 0)), from1(tileSwap59().tiles.goal));
    EXPECT_EQ(byPlace(clueOn("zoom45", "puzz45", 0)), from1(stepDials45().dials.answer));
    // the tile swap of zoom19 looks at a few places only, on the frame it stands on
    const std::span<const int> goal19 = tileSwap19().tiles.goal;
    for (size_t p = 1; p < goal19.size(); ++p)
        if (goal19[p]) {
            EXPECT_EQ(after(clueOn("zoom19", "puzz19", 2), "place " + std::to_string(p)), std::vector<int>{goal19[p]}) << p;
        }
    EXPECT_NE(clueOn("zoom43", "puzz43", 0).find("place " + std::to_string(tokenPath43().path.goal)), std::string::npos);
}

}  // namespace
}  // namespace wm::levels::level02
