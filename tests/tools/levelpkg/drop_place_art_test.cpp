// Every place an item is dropped on says what it takes and in what order, made from the level's
// drop rules, and no clip around a place looks like one itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/manifest/drop_words.h"
#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::test {
namespace {

using kit::ClipNeed;
using kit::DropRule;

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"zoom", 1, 7}, {"cong"}};
constexpr kit::ItemInfo kItems[] = {{"", nullptr, nullptr},          {"crow bar", "t1", "main1"}, {"chinese lantern", "t2", "main1"},
                                    {"umbrella", "t3", "main1"},     {"cup", "t4", "main1"},      {"key", "t5", "main1"},
                                    {"coin", "t6", "main1"},         {"coin", "t7", "main1"},     {"battery ", "t8", "main1"}};

constexpr ClipNeed kMain1[] = {{.path = "zoom1"}, {.path = "zoom2"}, {.path = "zoom3"}, {.path = "zoom4"}, {.path = "zoom5"}};
// three stages, each taking its item on the hit area f
constexpr ClipNeed kZoom1[] = {
    {.path = "downbtn"},
    {.path = "drain", .frames = 10, .labels = {"a", "a1", "b", "b1", "c", "c1", "d"}, .labelFrames = {1, 2, 4, 5, 7, 8, 10}},
    {.path = "drain/f", .on = {1, 9}},
};
// a cup, the lid's button tapped, then a key; open and taking nothing on its last frames
constexpr ClipNeed kZoom2[] = {
    {.path = "downbtn"},
    {.path = "lid", .frames = 7, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "lid/oc", .on = {3, 3}, .role = kit::ClipRole::Button, .words = "Open"},
};
// a slot the level placed inside a larger box of its own
constexpr ClipNeed kZoom3[] = {
    {.path = "downbtn"},
    {.path = "box", .w = 200, .h = 120},
    {.path = "box/slot", .x = 120, .y = 60, .w = 60, .h = 40},
};
constexpr ClipNeed kZoom4[] = {
    {.path = "downbtn"},
    {.path = "jar", .frames = 5, .labels = {"a", "a1", "b", "b1"}, .labelFrames = {1, 2, 3, 4}},
    // its own words, after what it takes, need not say again that an item is used there
    {.path = "jar/f", .words = "Use an item here: the jar's neck"},
};
// one stage taking a key on its hit area, which stands on every frame, the later stages taking nothing
constexpr ClipNeed kZoom5[] = {
    {.path = "downbtn"},
    {.path = "lock", .frames = 6, .labels = {"a", "a1", "b", "c"}, .labelFrames = {1, 2, 4, 6}},
    {.path = "lock/f"},
};
// two sockets of two holes: one takes a coin over a free hole, the other anywhere on it
constexpr ClipNeed kZoom6[] = {
    {.path = "downbtn"},
    {.path = "tray", .frames = 2},
    {.path = "tray/i", .count = 2, .frames = 2, .on = {1, 1}},
};
constexpr ClipNeed kZoom7[] = {
    {.path = "downbtn"},
    {.path = "dish", .frames = 2},
    {.path = "dish/i", .count = 2, .frames = 2, .on = {1, 1}},
};
constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"zoom1", kZoom1}, {"zoom2", kZoom2}, {"zoom3", kZoom3},
                                       {"zoom4", kZoom4}, {"zoom5", kZoom5}, {"zoom6", kZoom6}, {"zoom7", kZoom7}};

constexpr kit::PieceSocket kTray{.target = "tray", .holes = 2, .flagStem = "tray", .solvedFlag = "trayFull"};
constexpr kit::PieceSocket kDish{.target = "dish", .holes = 2, .flagStem = "dish", .solvedFlag = "dishFull",
                                 .wholeSocketArea = true};

constexpr DropRule kRules[] = {
    {.scene = "zoom1", .items = {1}, .target = "drain", .stage = "a", .hitFlag = "h1", .playFrom = "a1"},
    {.scene = "zoom1", .items = {2}, .target = "drain", .stage = "b", .hitFlag = "h2", .playFrom = "b1"},
    {.scene = "zoom1", .items = {3}, .target = "drain", .stage = "c", .hitFlag = "h3", .playFrom = "c1"},
    {.scene = "zoom2", .items = {4}, .target = "lid", .stage = "a", .hitFlag = "h4", .area = kit::DropArea::Whole, .playFrom = "a1"},
    {.scene = "zoom2", .items = {5}, .target = "lid", .stage = "c", .hitFlag = "h5", .area = kit::DropArea::Whole, .playFromFrame = 6},
    {.scene = "zoom3", .items = {8}, .target = "box", .hitFlag = "h8", .area = kit::DropArea::Child, .areaChild = "slot"},
    {.scene = "zoom4", .items = {6, 7}, .target = "jar", .stage = "a", .hitFlag = "h6", .playFrom = "a1"},
    {.scene = "zoom4", .items = {6, 7}, .target = "jar", .stage = "b", .hitFlag = "h7", .playFrom = "b1"},
    {.scene = "zoom5", .items = {5}, .target = "lock", .stage = "a", .hitFlag = "h9", .playFrom = "a1"},
    {.scene = "zoom6", .items = {6, 7}, .target = "tray", .stageFrame = 1, .socket = &kTray},
    {.scene = "zoom7", .items = {6, 7}, .target = "dish", .stageFrame = 1, .socket = &kDish},
};
const kit::LevelTables kTables{
    .level = 1, .labels = kLabels, .items = kItems, .flags = {}, .closeUps = {}, .dropRules = kRules, .consumption = {}};

kit::Needs fixtureNeeds() {
    kit::LevelNeeds level{.level = 1, .labels = kLabels, .pictures = 8, .scenes = kScenes};
    kit::Needs needs = kit::levelPackageNeeds(level);
    kit::addTableWords(needs, kTables);
    return needs;
}

struct Place {
    const char* scene;
    const char* path;
    const char* words;
    const char* drawn = nullptr;  // nullptr: the words
};
constexpr Place kPlaces[] = {
    {"zoom1", "drain/f", "Here, in turn: use crow bar, then use chinese lantern, then use umbrella"},
    {"zoom2", "lid", "Here, in turn: use cup, then tap Open, then use key"},
    {"zoom3", "box/slot", "Use an item here: battery"},
    {"zoom4", "jar/f", "Use items here: two coins, one by one", "Use items here: two coins, one by one the jar's neck"},
    {"zoom5", "lock/f", "Use an item here: key"},
    {"zoom6", "tray", "Use items here: two coins, in any order, each on an empty hole"},
    {"zoom7", "dish", "Use items here: two coins, in any order"},
};

// The words a symbol's unnamed children draw on frame f, lines joined by spaces.
std::vector<std::string> wordsOn(const rt::Package& pkg, const rt::SymbolDesc& s, int f) {
    std::vector<std::string> out;
    for (const rt::PlacementDesc& p : s.children) {
        const rt::SymbolDesc& c = pkg.symbols.at(p.symbol);
        if (!p.name.empty() || !c.label || p.first > f || f > p.last) continue;
        std::string text = c.label->text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        out.push_back(text);
    }
    return out;
}

TEST(DropPlaceArt, EachPlaceSaysWhatItTakesInTurnWithTheTapsBetween) {
    const kit::Needs needs = fixtureNeeds();
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(std::string(p.scene) + " " + p.path);
        EXPECT_EQ(kit::dropPlaceWords(needs, kTables, p.scene, p.path), p.words);
        const kit::Need* need = needs.clip(p.scene, p.path);
        ASSERT_TRUE(need);
        EXPECT_EQ(need->takes, p.words);
    }
    // the family's usual area is the hit area: the clip around it takes nothing itself
    EXPECT_TRUE(needs.clip("zoom1", "drain")->takes.empty());
    EXPECT_EQ(kit::dropPlaceWords(needs, kTables, "zoom1", "drain"), "");
    EXPECT_EQ(kit::dropPlaceWords(needs, kTables, "zoom3", "box"), "");
}

TEST(DropPlaceArt, ThePlaceDrawsItsWordsAndTheBoxAroundItLooksPlain) {
    const kit::Needs needs = fixtureNeeds();
    tools::Generated g = tools::generatePackage(needs);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    rt::SymbolDesc& level = levelSymbol(g.package);
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(std::string(p.scene) + " " + p.path);
        const rt::SymbolDesc& place = clipSymbol(g.package, labelFrame(level, p.scene), p.path);
        const std::vector<std::string> shown = wordsOn(g.package, place, 1);
        const std::string drawn = p.drawn ? p.drawn : p.words;
        EXPECT_NE(std::find(shown.begin(), shown.end(), drawn), shown.end()) << (shown.empty() ? "no words" : shown.front());
    }
    // a slot the level placed stays where it put it, and the box around it is drawn plain and dim
    const int zoom3 = labelFrame(level, "zoom3");
    const rt::SymbolDesc& slot = clipSymbol(g.package, zoom3, "box/slot");
    rt::SymbolDesc& box = clipSymbol(g.package, zoom3, "box");
    const rt::PlacementDesc* at = placementOn(box, "slot", 1);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, 120);
    EXPECT_EQ(at->y, 60);
    EXPECT_NE(box.color, slot.color);
    EXPECT_TRUE(wordsOn(g.package, box, 1).empty());
    EXPECT_FALSE(box.label) << "no \"Use an item here\" on the box";
    const int zoom1 = labelFrame(level, "zoom1");
    const rt::SymbolDesc& drain = clipSymbol(g.package, zoom1, "drain");
    EXPECT_NE(drain.color, clipSymbol(g.package, zoom1, "drain/f").color);
    EXPECT_FALSE(drain.label);
    // the lid takes items on frames 1 to 5: opened, it shows no place's look, only what was done
    const rt::SymbolDesc& lid = clipSymbol(g.package, labelFrame(level, "zoom2"), "lid");
    EXPECT_EQ(wordsOn(g.package, lid, 5), std::vector<std::string>{"Here, in turn: use cup, then tap Open, then use key"});
    EXPECT_EQ(wordsOn(g.package, lid, 6), std::vector<std::string>{"Done: cup and key used"});
    EXPECT_NE(lid.color, slot.color) << "its own fill is plain; its place's look stands on its taking frames";
}

// What the staged clip draws at its child place's box on frame f: the words of each unnamed art
// there, with the art's fill.
struct Drawn {
    std::vector<std::string> words;
    std::vector<uint32_t> fills;
};
Drawn drawnAt(const rt::Package& pkg, const rt::SymbolDesc& clip, const rt::PlacementDesc& place, int f) {
    Drawn out;
    for (const rt::PlacementDesc& p : clip.children) {
        if (!p.name.empty() || p.first > f || f > p.last || p.x != place.x || p.y != place.y) continue;
        const rt::SymbolDesc& art = pkg.symbols.at(p.symbol);
        if (art.shape) out.fills.push_back(art.color);
        for (std::string& w : wordsOn(pkg, art, 1)) out.words.push_back(std::move(w));
    }
    return out;
}

TEST(DropPlaceArt, AStagedClipsPlaceSaysWhatItTakesOnTheTakingFramesOnlyThenWhatWasDone) {
    const kit::Needs needs = fixtureNeeds();
    tools::Generated g = tools::generatePackage(needs);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    rt::SymbolDesc& level = levelSymbol(g.package);
    struct Case {
        const char* scene;
        const char* clip;
        int frame;
        const char* drawn;
        bool takes;  // drawn with the place's look
    };
    constexpr Case kCases[] = {
        {"zoom5", "lock", 1, "Use an item here: key", true},
        {"zoom5", "lock", 2, "Done: key used", false},  // stage a is left: the key was used
        {"zoom5", "lock", 6, "Done: key used", false},
        // in turn: from the first stage to the last one's end, before its way on (c1 on frame 8)
        {"zoom1", "drain", 5, "Here, in turn: use crow bar, then use chinese lantern, then use umbrella", true},
        {"zoom1", "drain", 7, "Here, in turn: use crow bar, then use chinese lantern, then use umbrella", true},
        {"zoom1", "drain", 8, "Done: crow bar, chinese lantern and umbrella used", false},
        {"zoom4", "jar", 3, "Use items here: two coins, one by one the jar's neck", true},
        {"zoom4", "jar", 4, "Done: two coins used", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.scene) + " frame " + std::to_string(c.frame));
        rt::SymbolDesc& clip = clipSymbol(g.package, labelFrame(level, c.scene), c.clip);
        const rt::PlacementDesc* f = placementOn(clip, "f", c.frame);
        ASSERT_TRUE(f) << "the place stands on the frame, for the drop's test of its bounds";
        EXPECT_EQ(f->alpha, 0) << "drawn by the clip instead";
        const rt::SymbolDesc& place = g.package.symbols.at(f->symbol);
        ASSERT_TRUE(place.shape);
        const Drawn drawn = drawnAt(g.package, clip, *f, c.frame);
        EXPECT_EQ(drawn.words, std::vector<std::string>{c.drawn});
        ASSERT_EQ(drawn.fills.size(), 1u) << "one box at a time";
        EXPECT_EQ(drawn.fills.front() == place.color, c.takes);
    }
    // the key's place stands, with its box, on every frame of the clip, as in the art's own
    const rt::PlacementDesc* f = placementOn(clipSymbol(g.package, labelFrame(level, "zoom5"), "lock"), "f", 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->first, 1);
    EXPECT_EQ(f->last, 6);
}

}  // namespace
}  // namespace wm::test
