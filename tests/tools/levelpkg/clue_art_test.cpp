// A clue drawn to be read: its lock row's answer in the package, large, with high contrast, in lines
// that fit its box, on the frame that shows it only, and clear of what the clip holds.
#include <gtest/gtest.h>

#include <array>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/clue_look.h"
#include "tools/levelpkg/engine/generate.h"
#include "tools/levelpkg/engine/look.h"
#include "tools/levelpkg/engine/words.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

// A lock row as a level's table holds it: [k] is dial k's answer, [0] unused.
struct LockRow {
    std::array<int, 5> answer;
    int dials;
};
constexpr LockRow kLock{{0, 2, 3, 1, 3}, 4};

std::string lockWords() { return kit::dialWords(std::span<const int>(kLock.answer).subspan(1, kLock.dials)); }
std::string longWords() { return "Turn the wheels to " + lockWords() + ", from the left, then press the lever twice"; }

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"zoom", 1, 2}, {"cong"}};
constexpr ClipNeed kMain1[] = {{.path = "zoom1"}, {.path = "zoom2"}};
constexpr ClipNeed kZoom1[] = {{.path = "downbtn"}, {.path = "card", .frames = 3}, {.path = "card/f", .on = {1, 1}}};
constexpr ClipNeed kZoom2[] = {{.path = "downbtn"},
                               {.path = "note", .w = 240},
                               {.path = "note/clsbn"},
                               {.path = "tag", .w = 60, .h = 30}};
constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"zoom1", kZoom1}, {"zoom2", kZoom2}};

kit::Needs needsWith(std::span<const kit::ClueNeed> clues) {
    kit::LevelNeeds level{.level = 1, .labels = kLabels, .pictures = 2, .scenes = kScenes};
    level.clues = clues;
    return kit::levelPackageNeeds(level);
}

struct Words {
    const rt::SymbolDesc* symbol;
    const rt::PlacementDesc* at;
};

// The words children of a clip standing on frame f.
std::vector<Words> wordsShown(const rt::Package& pkg, const rt::SymbolDesc& s, int f) {
    std::vector<Words> out;
    for (const rt::PlacementDesc& p : s.children) {
        const rt::SymbolDesc& c = pkg.symbols.at(p.symbol);
        if (p.name.empty() && c.label && !c.shape && p.first <= f && f <= p.last) out.push_back({&c, &p});
    }
    return out;
}

TEST(ClueArt, AClueShowsItsLockRowsAnswerLargeAndClearOnItsFrameOnly) {
    static constexpr kit::ClueNeed kClues[] = {{.scene = "zoom1", .path = "card", .frame = 2, .words = lockWords},
                                               {.scene = "zoom2", .path = "note", .words = longWords}};
    const kit::Needs n = needsWith(kClues);
    tools::Generated g = tools::generatePackage(n);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const int zoom1 = labelFrame(levelSymbol(g.package), "zoom1"), zoom2 = labelFrame(levelSymbol(g.package), "zoom2");

    const rt::SymbolDesc& card = clipSymbol(g.package, zoom1, "card");
    for (int f = 1; f <= 3; ++f) {
        const std::vector<Words> shown = wordsShown(g.package, card, f);
        if (f != 2) {
            EXPECT_TRUE(shown.empty()) << "frame " << f;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].symbol->label->text, "2 3 1 3");
    }

    const rt::SymbolDesc& note = clipSymbol(g.package, zoom2, "note");
    ASSERT_TRUE(note.shape);
    EXPECT_EQ(note.shape->w, 240) << "a width given is kept";
    const std::vector<Words> shown = wordsShown(g.package, note, 1);
    ASSERT_EQ(shown.size(), 1u);
    const rt::TextDesc& words = *shown[0].symbol->label;
    EXPECT_NE(words.text.find("2 3 1 3"), std::string::npos);
    EXPECT_GE(words.size, 14);
    EXPECT_GE(tools::contrast(words.color, note.color), 7.0);
    EXPECT_FALSE(note.label) << "the words are not drawn twice";
    // every line fits the box, the lines fit above the close button, and nothing is drawn over them
    const double lines = static_cast<double>(std::count(words.text.begin(), words.text.end(), '\n') + 1);
    EXPECT_GT(lines, 1);
    for (const std::string& line : tools::wrapWords(words.text, 1000))
        EXPECT_LE(static_cast<double>(tools::charCount(line)) * words.size * tools::kCharWidth, note.shape->w - 2 * tools::kCluePad)
            << line;
    const double top = shown[0].at->y - lines * words.size * tools::kLineHeight / 2;
    const double bottom = shown[0].at->y + lines * words.size * tools::kLineHeight / 2;
    EXPECT_GE(top, 0);
    const rt::PlacementDesc* close = placementOn(const_cast<rt::SymbolDesc&>(note), "clsbn", 1);
    ASSERT_NE(close, nullptr);
    EXPECT_GE(close->y, bottom);
    EXPECT_LE(bottom, note.shape->h);
    EXPECT_EQ(&note.children.back(), shown[0].at) << "drawn after what the clip holds";
}

// Words that do not fit a box of a fixed size, even smaller, are refused with the clip named.
// A clue is there to be read: a fixed box its words do not fit grows to hold them all.
TEST(ClueArt, AFixedBoxTooSmallForItsClueGrowsToItsWords) {
    static constexpr kit::ClueNeed kClues[] = {{.scene = "zoom2", .path = "tag", .words = longWords}};
    tools::Generated g = tools::generatePackage(needsWith(kClues));
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const rt::SymbolDesc& tag = clipSymbol(g.package, labelFrame(levelSymbol(g.package), "zoom2"), "tag");
    ASSERT_TRUE(tag.shape);
    const std::vector<Words> shown = wordsShown(g.package, tag, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].symbol->label->text.find("2 3 1 3"), std::string::npos);
    EXPECT_GT(tag.shape->h, 30);
    EXPECT_GE(tag.shape->w, 60);
}

}  // namespace
}  // namespace wm::test
