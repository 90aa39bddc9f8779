// A room's copy of a close view's clip is drawn small, but what a player reads on it is not: its
// buttons' words, its clue and its "Locked until ..." are at least 12 px on the screen, and a copy
// that only shows state is named as its view's hotspot names it.
#include <gtest/gtest.h>


#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"zoom", 1, 3}, {"cong"}};
// zoom1: a counter of numbered buttons; zoom2: a board that shows a code once lit; zoom3: a dial
// lock. The room shows a copy of each, the counter's buttons working there as well.
constexpr ClipNeed kCounter[] = {
    {.path = "counter", .frames = 4},
    {.path = "counter/N1", .frames = 4, .on = {1, 1}, .role = kit::ClipRole::Button, .words = "1"},
    {.path = "counter/N2", .frames = 4, .on = {1, 1}, .role = kit::ClipRole::Button, .words = "2"},
};
constexpr ClipNeed kBoard[] = {{.path = "board", .frames = 2}};
constexpr ClipNeed kDials[] = {{.path = "safe", .frames = 2}, {.path = "safe/N", .count = 3, .frames = 10, .on = {1, 1}}};
constexpr ClipNeed kMain1[] = {{.path = "zoom1"}, {.path = "zoom2"}, {.path = "zoom3"}};
constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"main1", kCounter}, {"main1", kBoard}, {"main1", kDials},
                                       {"zoom1", kBack},  {"zoom1", kCounter}, {"zoom2", kBack},  {"zoom2", kBoard},
                                       {"zoom3", kBack},  {"zoom3", kDials}};
constexpr kit::ClueNeed kClues[] = {
    {.scene = "zoom2", .path = "board", .frame = 2, .words = [] { return std::string("Room 5 lock: 2 1 4 3"); }},
    {.scene = "main1", .path = "board", .frame = 2, .words = [] { return std::string("Room 5 lock: 2 1 4 3"); }},
};
constexpr kit::WaitNeed kWaits[] = {{.scene = "main1", .path = "counter", .until = "its clue is found"}};

rt::Package& package() {
    static rt::Package pkg = [] {
        kit::LevelNeeds level{.level = 1, .labels = kLabels, .pictures = 2, .scenes = kScenes};
        level.clues = kClues;
        level.waits = kWaits;
        tools::Generated g = tools::generatePackage(kit::levelPackageNeeds(level));
        if (!g.faults.empty()) ADD_FAILURE() << g.faults.front();
        return g.package;
    }();
    return pkg;
}

struct Shown {
    std::string text;
    double size;  // on the screen
};

// Every word a clip draws on any frame, with its size on the screen.
std::vector<Shown> wordsIn(const rt::SymbolDesc& s, double scale) {
    std::vector<Shown> out;
    if (s.label && !s.label->text.empty()) out.push_back({s.label->text, s.label->size * scale});
    for (const rt::PlacementDesc& p : s.children)
        for (Shown& w : wordsIn(package().symbols.at(p.symbol), scale * p.scaleX)) out.push_back(std::move(w));
    return out;
}

TEST(CopyArt, WhatAPlayerReadsOnARoomsSmallCopyIsAtLeast12Px) {
    rt::SymbolDesc& level = levelSymbol(package());
    const int main1 = labelFrame(level, "main1");
    for (const char* copy : {"counter", "board", "safe"}) {
        SCOPED_TRACE(copy);
        const rt::PlacementDesc* at = placementOn(level, copy, main1);
        ASSERT_NE(at, nullptr);
        EXPECT_LT(at->scaleX, 1) << "the copy's art stays small";
        const std::vector<Shown> words = wordsIn(package().symbols.at(at->symbol), at->scaleX);
        EXPECT_FALSE(words.empty());
        for (const Shown& w : words) EXPECT_GE(w.size, 12) << w.text;
    }
    // the button words, the clue and the lock's words are all there
    std::string all;
    for (const char* copy : {"counter", "board"})
        for (const Shown& w : wordsIn(clipSymbol(package(), main1, copy), 1)) all += w.text + "|";
    for (const char* want : {"1|", "2|", "Room 5 lock: 2 1 4 3", "Locked until"})
        EXPECT_NE(all.find(want), std::string::npos) << want << " in " << all;
}

TEST(CopyArt, ACopyThatOnlyShowsStateIsNamedAsItsViewsHotspotNamesIt) {
    const int main1 = labelFrame(levelSymbol(package()), "main1");
    const std::vector<Shown> hotspot = wordsIn(clipSymbol(package(), main1, "zoom3"), 1);
    const std::vector<Shown> copy = wordsIn(clipSymbol(package(), main1, "safe"), 1);
    ASSERT_EQ(hotspot.size(), 1u);
    ASSERT_EQ(copy.size(), 1u) << "its name, and no dial numbers";
    // the room's three views are all dial locks: each hotspot and copy carries its number there
    EXPECT_EQ(copy[0].text, "dial lock 2");
    EXPECT_EQ(hotspot[0].text, "Look:\n" + copy[0].text);
}

// A copy that holds its view's pick-up: the item's name stands on the pick-up, which the code hides
// once the item is taken, not on the copy, which stays; a lock's copy still says it is one.
TEST(CopyArt, ACopysPickUpCarriesTheItemsNameAndTheCopyKeepsItsOwn) {
    static constexpr kit::LabelRange kTwo[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"zoom", 1, 2}, {"cong"}};
    static constexpr ClipNeed kBox[] = {{.path = "chest", .frames = 3}, {.path = "chest/oc", .on = {3, 3}}};
    static constexpr ClipNeed kLock[] = {{.path = "safe", .frames = 2},
                                         {.path = "safe/N", .count = 3, .frames = 10, .on = {1, 1}},
                                         {.path = "safe/oc", .on = {2, 2}}};
    static constexpr ClipNeed kRoom[] = {{.path = "zoom1"}, {.path = "zoom2"}};
    static constexpr kit::SceneNeeds kTwoScenes[] = {{"main1", kRoom}, {"main1", kBox},  {"main1", kLock}, {"zoom1", kBack},
                                                     {"zoom1", kBox},  {"zoom2", kBack}, {"zoom2", kLock}};
    kit::Needs needs = kit::levelPackageNeeds({.level = 1, .labels = kTwo, .pictures = 2, .scenes = kTwoScenes});
    needs.items = {{"", ""}, {"Book", "zoom1"}, {"saw", "zoom2"}};
    tools::Generated g = tools::generatePackage(needs);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const int main1 = labelFrame(levelSymbol(g.package), "main1");
    // the words a symbol's unnamed children draw (its own bands), and those of its child by name
    auto own = [&](const rt::SymbolDesc& s) {
        std::string out;
        for (const rt::PlacementDesc& p : s.children)
            if (const rt::SymbolDesc& c = g.package.symbols.at(p.symbol); p.name.empty() && c.label) out += c.label->text + "|";
        return out;
    };
    auto child = [&](const rt::SymbolDesc& s, const char* name) -> const rt::SymbolDesc& {
        for (const rt::PlacementDesc& p : s.children)
            if (p.name == name) return g.package.symbols.at(p.symbol);
        ADD_FAILURE() << "no " << name;
        return s;
    };
    const rt::SymbolDesc& chest = clipSymbol(g.package, main1, "chest");
    EXPECT_EQ(own(chest), "");
    EXPECT_EQ(own(child(chest, "oc")), "Book|");
    const rt::SymbolDesc& safe = clipSymbol(g.package, main1, "safe");
    EXPECT_EQ(own(safe), "dial lock|");
    EXPECT_EQ(own(child(safe, "oc")), "saw|");
}

}  // namespace
}  // namespace wm::test
