// Clips laid out inside a clip: a box of a given size that its children outgrow grows to hold
// them, children on frames apart share a place, and what the level placed over a tap target, a
// clue or the play screen's bar is refused with the clips named, so no package comes out with a
// clue over a button.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"zoom", 1, 2}, {"cong"}};
constexpr ClipNeed kMain1[] = {{.path = "zoom1"}, {.path = "zoom2"}};

std::string digit() { return "second digit: 4"; }

tools::Generated generate(std::span<const ClipNeed> zoom1, std::span<const kit::ClueNeed> clues = {}) {
    static constexpr ClipNeed kZoom2[] = {{.path = "downbtn"}};
    const kit::SceneNeeds scenes[] = {{"main1", kMain1}, {"zoom1", zoom1}, {"zoom2", kZoom2}};
    kit::LevelNeeds level{.level = 1, .labels = kLabels, .pictures = 2, .scenes = scenes};
    level.clues = clues;
    return tools::generatePackage(kit::levelPackageNeeds(level));
}

tools::Box boxOf(const rt::Package& pkg, const rt::PlacementDesc& p) {
    const rt::SymbolDesc& s = pkg.symbols.at(p.symbol);
    return s.shape ? tools::Box{p.x + s.shape->x, p.y + s.shape->y, s.shape->w, s.shape->h} : tools::Box{p.x, p.y, 0, 0};
}

// Four letters of a fixed box, each a clue grown to its words: the box keeps its width and grows
// to hold them, so none lies over the close button beside it; a child the level placed outside
// (a menu opening below its button) stays where it was put and does not grow its parent.
TEST(NestedLayout, ABoxGrowsToHoldTheChildrenLaidOutInItButNotThosePlacedOutside) {
    static constexpr ClipNeed kZoom1[] = {
        {.path = "downbtn"},
        {.path = "glass", .w = 240, .h = 120},
        {.path = "glass/i", .count = 4},
        {.path = "menu", .frames = 2, .w = 88, .h = 44},
        {.path = "menu/home", .on = {2, 2}, .x = 0, .y = 52, .w = 88, .h = 44, .words = "Home"},
    };
    static constexpr kit::ClueNeed kClues[] = {{.scene = "zoom1", .path = "glass/i1", .words = digit},
                                               {.scene = "zoom1", .path = "glass/i2", .words = digit},
                                               {.scene = "zoom1", .path = "glass/i3", .words = digit},
                                               {.scene = "zoom1", .path = "glass/i4", .words = digit}};
    tools::Generated g = generate(kZoom1, kClues);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    rt::SymbolDesc& level = levelSymbol(g.package);
    const int zoom1 = labelFrame(level, "zoom1");

    rt::SymbolDesc& glass = clipSymbol(g.package, zoom1, "glass");
    ASSERT_TRUE(glass.shape);
    EXPECT_EQ(glass.shape->w, 240) << "a width given is kept where the children fit it";
    EXPECT_GT(glass.shape->h, 120);
    for (int k = 1; k <= 4; ++k) {
        const rt::PlacementDesc* letter = placementOn(glass, "i" + std::to_string(k), 1);
        ASSERT_NE(letter, nullptr);
        const tools::Box b = boxOf(g.package, *letter);
        EXPECT_GT(b.w, 44) << "i" << k << " grew to its words";
        EXPECT_LE(b.right(), glass.shape->w) << "i" << k;
        EXPECT_LE(b.bottom(), glass.shape->h) << "i" << k;
    }
    const tools::Box glassBox = boxOf(g.package, *placementOn(level, "glass", zoom1));
    EXPECT_FALSE(tools::overlaps(glassBox, boxOf(g.package, *placementOn(level, "downbtn", zoom1))));

    rt::SymbolDesc& menu = clipSymbol(g.package, zoom1, "menu");
    ASSERT_TRUE(menu.shape);
    EXPECT_EQ(menu.shape->w, 88);
    EXPECT_EQ(menu.shape->h, 44);
    const rt::PlacementDesc* home = placementOn(menu, "home", 2);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->y, 52);
}

// Children that never stand on one frame together may share a place; those that do never touch.
TEST(NestedLayout, ChildrenOnFramesApartShareAPlaceAndThoseShownTogetherStandApart) {
    static constexpr ClipNeed kZoom1[] = {
        {.path = "downbtn"},
        {.path = "box", .frames = 3},
        {.path = "box/closed", .on = {1, 1}, .words = "Closed lid"},
        {.path = "box/key", .on = {3, 3}, .words = "Take: key"},
        {.path = "box/lever", .on = {1, 3}, .words = "Lever"},
    };
    tools::Generated g = generate(kZoom1);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    rt::SymbolDesc& box = clipSymbol(g.package, labelFrame(levelSymbol(g.package), "zoom1"), "box");
    const rt::PlacementDesc* closed = placementOn(box, "closed", 1);
    const rt::PlacementDesc* key = placementOn(box, "key", 3);
    const rt::PlacementDesc* lever = placementOn(box, "lever", 2);
    ASSERT_TRUE(closed && key && lever);
    EXPECT_EQ(closed->x, key->x);
    EXPECT_EQ(closed->y, key->y);
    EXPECT_FALSE(tools::overlaps(boxOf(g.package, *lever), boxOf(g.package, *closed)));
    EXPECT_FALSE(tools::overlaps(boxOf(g.package, *lever), boxOf(g.package, *key)));
}

// What only the level's places can do wrong is refused, naming the clips.
TEST(NestedLayout, APlacedClipOverATapTargetAClueOrTheBarIsAFault) {
    static constexpr ClipNeed kOverBack[] = {{.path = "downbtn", .x = 100, .y = 100},
                                             {.path = "sign", .x = 110, .y = 110, .w = 100, .h = 60}};
    static constexpr ClipNeed kOverClue[] = {{.path = "downbtn"},
                                             {.path = "board", .w = 300, .h = 200},
                                             {.path = "board/paper", .x = 10, .y = 10, .w = 100, .h = 60},
                                             {.path = "board/lever", .x = 60, .y = 40, .w = 60, .h = 60, .words = "Lever"}};
    static constexpr ClipNeed kOverBar[] = {{.path = "downbtn"}, {.path = "sign", .x = 100, .y = 400, .w = 100, .h = 60}};
    static constexpr ClipNeed kApart[] = {{.path = "downbtn", .x = 100, .y = 100},
                                          {.path = "sign", .x = 300, .y = 100, .w = 100, .h = 60},
                                          {.path = "board", .w = 300, .h = 200},
                                          {.path = "board/paper", .x = 10, .y = 10, .w = 100, .h = 60},
                                          {.path = "board/lever", .x = 160, .y = 10, .w = 60, .h = 60, .words = "Lever"}};
    static constexpr kit::ClueNeed kClues[] = {{.scene = "zoom1", .path = "board/paper", .words = digit}};
    struct Case {
        const char* what;
        std::span<const ClipNeed> clips;
        std::span<const kit::ClueNeed> clues;
        const char* fault;  // nullptr: none
    };
    const Case kCases[] = {
        {"a sign over the back button", kOverBack, {}, "scene \"zoom1\": clips \"downbtn\" and \"sign\" overlap"},
        {"a lever over a clue paper", kOverClue, kClues, "scene \"zoom1\": clips \"board/paper\" and \"board/lever\" overlap"},
        {"a sign over the bar", kOverBar, {}, "scene \"zoom1\": clip \"sign\" stands over the play screen's bar"},
        {"all apart", kApart, kClues, nullptr},
    };
    for (const Case& c : kCases) {
        const tools::Generated g = generate(c.clips, c.clues);
        if (!c.fault) {
            EXPECT_TRUE(g.faults.empty()) << c.what << ": " << g.faults.front();
            continue;
        }
        ASSERT_EQ(g.faults.size(), 1u) << c.what;
        EXPECT_EQ(g.faults[0].rfind(c.fault, 0), 0u) << c.what << ": " << g.faults[0];
    }
}

}  // namespace
}  // namespace wm::test
