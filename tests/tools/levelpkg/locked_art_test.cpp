// A lock that does not answer yet says so: "Locked until ..." over its dials on a dimmed strip, on
// its child "waitmark" (which the lock's binding hides once it answers), on the frames its dials
// stand on only, and as large in a room's small copy as in its close view.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/clue_look.h"
#include "tools/levelpkg/engine/generate.h"
#include "tools/levelpkg/engine/look.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"zoom", 1, 2}, {"cong"}};
// the lock: four dials and OK while shut, the key on its last (open) frame; the room shows a copy
constexpr ClipNeed kLock[] = {{.path = "box", .frames = 3},
                              {.path = "box/N", .count = 4, .frames = 10, .on = {1, 2}},
                              {.path = "box/lock1", .on = {1, 2}},
                              {.path = "box/oc", .on = {3, 3}}};
constexpr ClipNeed kMain1[] = {{.path = "zoom1"}, {.path = "zoom2"}, {.path = "box", .frames = 3}, {.path = "box/N", .count = 4, .frames = 10}};
constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"zoom1", kBack}, {"zoom1", kLock}, {"zoom2", kBack}};

tools::Generated generate(std::span<const kit::WaitNeed> waits) {
    kit::LevelNeeds level{.level = 1, .labels = kLabels, .pictures = 2, .scenes = kScenes};
    level.waits = waits;
    return tools::generatePackage(kit::levelPackageNeeds(level));
}

// The lock's wait mark child, or null.
const rt::PlacementDesc* waitMark(const rt::SymbolDesc& s) {
    for (const rt::PlacementDesc& p : s.children)
        if (p.name == kit::kWaitMark) return &p;
    return nullptr;
}

// The "Locked until" words on the wait mark, or null.
const rt::PlacementDesc* lockedWords(const rt::Package& pkg, const rt::SymbolDesc& s) {
    const rt::PlacementDesc* mark = waitMark(s);
    if (!mark) return nullptr;
    for (const rt::PlacementDesc& p : pkg.symbols.at(mark->symbol).children) {
        const rt::SymbolDesc& c = pkg.symbols.at(p.symbol);
        if (p.name.empty() && c.label && c.label->text.rfind("Locked", 0) == 0) return &p;
    }
    return nullptr;
}

TEST(LockedArt, ALockThatWaitsSaysSoOverItsDialsUntilItOpens) {
    static constexpr kit::WaitNeed kWaits[] = {{.scene = "zoom1", .path = "box", .until = "its clue is found"},
                                               {.scene = "main1", .path = "box", .until = "you look at it up close"}};
    tools::Generated g = generate(kWaits);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    tools::Generated plain = generate({});
    ASSERT_TRUE(plain.faults.empty()) << plain.faults.front();
    const int zoom1 = labelFrame(levelSymbol(g.package), "zoom1"), main1 = labelFrame(levelSymbol(g.package), "main1");

    rt::SymbolDesc& box = clipSymbol(g.package, zoom1, "box");
    const rt::PlacementDesc* mark = waitMark(box);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->first, 1);
    EXPECT_EQ(mark->last, 2) << "gone on the open frame";
    const rt::PlacementDesc* words = lockedWords(g.package, box);
    ASSERT_NE(words, nullptr);
    const rt::SymbolDesc& strip = g.package.symbols.at(words->symbol);
    const rt::TextDesc& text = *strip.label;
    EXPECT_NE(text.text.find("its clue is found"), std::string::npos) << text.text;
    EXPECT_GE(text.size, 13);
    ASSERT_TRUE(strip.shape);
    EXPECT_GE(tools::contrast(text.color, strip.color), 4.5);
    // above the dials, which keep clear of the words
    for (int k = 1; k <= 4; ++k) {
        const rt::PlacementDesc* dial = placementOn(box, "N" + std::to_string(k), 1);
        ASSERT_NE(dial, nullptr);
        EXPECT_GT(dial->y, words->y + text.size / 2) << "N" << k;
    }
    // the strip dimmer than the lock, which is drawn as the same lock that waits for nothing: what
    // dims it goes with the mark
    const rt::SymbolDesc& open = clipSymbol(plain.package, zoom1, "box");
    EXPECT_EQ(waitMark(open), nullptr);
    EXPECT_EQ(box.color, open.color);
    EXPECT_LT(tools::contrast(strip.color, tools::kBackdropColour), tools::contrast(box.color, tools::kBackdropColour));
    // words alone elsewhere: nothing of the lock but its strip says "Locked"
    for (const rt::PlacementDesc& p : box.children)
        if (p.name.empty()) {
            const rt::SymbolDesc& c = g.package.symbols.at(p.symbol);
            EXPECT_FALSE(c.label && c.label->text.rfind("Locked", 0) == 0) << p.symbol;
        }

    // the room's copy, drawn at half size, draws its words twice as large
    rt::SymbolDesc& copy = clipSymbol(g.package, main1, "box");
    const rt::PlacementDesc* copyWords = lockedWords(g.package, copy);
    ASSERT_NE(copyWords, nullptr);
    EXPECT_GE(g.package.symbols.at(copyWords->symbol).label->size * 0.5, 13);
    std::string copyText = g.package.symbols.at(copyWords->symbol).label->text;
    std::replace(copyText.begin(), copyText.end(), '\n', ' ');
    EXPECT_NE(copyText.find("up close"), std::string::npos) << copyText;
}

TEST(LockedArt, AWaitNamingNoClipOrNoWordsIsAFault) {
    static constexpr kit::WaitNeed kNoClip[] = {{.scene = "zoom1", .path = "safe", .until = "its clue is found"}};
    static constexpr kit::WaitNeed kNoWords[] = {{.scene = "zoom1", .path = "box"}};
    const std::pair<std::span<const kit::WaitNeed>, const char*> kCases[] = {
        {kNoClip, "lock \"safe\" in scene \"zoom1\": no such clip is needed"},
        {kNoWords, "lock \"box\" in scene \"zoom1\": needs a scene, a path and its words"}};
    for (const auto& [waits, fault] : kCases) {
        const tools::Generated g = generate(waits);
        ASSERT_EQ(g.faults.size(), 1u) << fault;
        EXPECT_EQ(g.faults[0], fault);
    }
}

}  // namespace
}  // namespace wm::test
