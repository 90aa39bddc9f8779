// A text box a player reads: its words inside a box that holds them, its close button clear of
// them, shown on its open frames only, and nothing at all (nothing to cover a hotspot) once closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/generate.h"
#include "tools/levelpkg/engine/layout.h"
#include "tools/levelpkg/engine/words.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 2}, {"zoom", 1, 1}, {"cong"}};
// main1: a greeting that waits on frame 1, stands with its button on frame 2 and rests closed on
// frame 3, its three lines too long for the box it is given; main2: a box that tells its words on
// frame 1 and rests closed on frame 2, its button named as the kit's text boxes name it
constexpr const char* kSecondWords[] = {"Locked in! Find the way out of the house."};
constexpr ClipNeed kMain1[] = {
    {.path = "zoom1"},
    {.path = "main2"},
    {.path = "pop1", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .w = 200, .h = 80, .overlay = true,
     .words = "Locked in the jewellery shop.\nEvery code is written somewhere:\nlook closely at all you find."},
    {.path = "pop1/btn", .on = {2, 2}, .role = kit::ClipRole::Back, .words = "Close"},
};
constexpr ClipNeed kMain2[] = {
    {.path = "main1"},
    {.path = "main2pop", .frames = 2, .w = 120, .h = 60, .overlay = true, .frameWords = kSecondWords},
    {.path = "main2pop/btn", .on = {1, 1}},
};
constexpr ClipNeed kZoom1[] = {{.path = "downbtn"}};
constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"main2", kMain2}, {"zoom1", kZoom1}};

tools::Generated generate(std::span<const kit::SceneNeeds> scenes) {
    return tools::generatePackage(kit::levelPackageNeeds({.level = 1, .labels = kLabels, .pictures = 2, .scenes = scenes}));
}

tools::Box boxAt(const rt::PlacementDesc& p, const rt::RectDesc& r) { return {p.x + r.x, p.y + r.y, r.w, r.h}; }

// What the clip draws on frame f of its own: its box, and the children standing there.
std::vector<const rt::PlacementDesc*> shownOn(const rt::SymbolDesc& s, int f) {
    std::vector<const rt::PlacementDesc*> out;
    for (const rt::PlacementDesc& p : s.children)
        if (p.first <= f && f <= p.last) out.push_back(&p);
    return out;
}

TEST(TextBoxArt, ABoxHoldsItsWordsClearOfItsButtonWhileOpenAndDrawsNothingClosed) {
    tools::Generated g = generate(kScenes);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    rt::SymbolDesc& level = levelSymbol(g.package);
    struct Case {
        const char* room;
        const char* box;
        int open;
        const char* words;
    } cases[] = {
        {"main1", "pop1", 2, "look closely at all you find."},
        {"main2", "main2pop", 1, "Find the way out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const rt::SymbolDesc& box = clipSymbol(g.package, labelFrame(level, c.room), c.box);
        for (int f = 1; f <= box.frames; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            if (f != c.open) {
                EXPECT_FALSE(box.shape);
                EXPECT_FALSE(box.label);
                EXPECT_TRUE(shownOn(box, f).empty()) << "a closed box covers nothing";
                continue;
            }
            const rt::PlacementDesc *panel = nullptr, *words = nullptr, *button = nullptr;
            for (const rt::PlacementDesc* p : shownOn(box, f)) {
                const rt::SymbolDesc& s = g.package.symbols.at(p->symbol);
                if (p->name == "btn") button = p;
                else if (s.label) words = p;
                else if (s.shape) panel = p;
            }
            ASSERT_TRUE(panel && words && button);
            const rt::SymbolDesc& w = g.package.symbols.at(words->symbol);
            std::string text = w.label->text;
            std::replace(text.begin(), text.end(), '\n', ' ');
            EXPECT_NE(text.find(c.words), std::string::npos) << text;
            ASSERT_TRUE(w.shape) << "the words are drawn on the box itself";
            // the lines fit the strip they are drawn on, which lies inside the box
            const tools::Box strip = boxAt(*words, *w.shape), inside = boxAt(*panel, *g.package.symbols.at(panel->symbol).shape);
            const double lines = static_cast<double>(std::count(w.label->text.begin(), w.label->text.end(), '\n') + 1);
            EXPECT_LE(lines * w.label->size * tools::kLineHeight, strip.h);
            EXPECT_LE(static_cast<double>(tools::widestLine(w.label->text)) * w.label->size * tools::kCharWidth, strip.w);
            EXPECT_TRUE(strip.x >= inside.x && strip.y >= inside.y && strip.right() <= inside.right() &&
                        strip.bottom() <= inside.bottom());
            // the button inside the box, under the words
            const rt::SymbolDesc& b = g.package.symbols.at(button->symbol);
            ASSERT_TRUE(b.shape && b.label);
            EXPECT_EQ(b.label->text, "Close");
            const tools::Box at = boxAt(*button, *b.shape);
            EXPECT_FALSE(tools::overlaps(at, strip));
            EXPECT_LE(at.bottom(), inside.bottom());
            EXPECT_LE(at.right(), inside.right());
        }
    }
}

TEST(TextBoxArt, AButtonPlacedOverABoxsWordsIsRefused) {
    constexpr ClipNeed kPlaced[] = {
        {.path = "pop1", .frames = 3, .w = 300, .h = 120, .overlay = true, .words = "The gate is locked."},
        {.path = "pop1/clsbn", .on = {2, 2}, .x = 180, .y = 0},
    };
    const kit::SceneNeeds scenes[] = {{"main1", kPlaced}, {"main2", kMain2}, {"zoom1", kZoom1}};
    const tools::Generated g = generate(scenes);
    ASSERT_EQ(g.faults.size(), 1u);
    EXPECT_EQ(g.faults[0], "scene \"main1\": clip \"pop1/clsbn\" stands over the words along the top of \"pop1\"; "
                           "give it a place below them");
}

}  // namespace
}  // namespace wm::test
