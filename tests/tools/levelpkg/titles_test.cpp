// Every scene of the play screen names itself along its top, as a player reads it, in a band
// nothing is laid out over; a clue's "{label}" reads as that scene's title, and an unknown label
// is refused with the clue named.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/generate.h"
#include "tools/levelpkg/engine/titles.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 2},
                                       {"zoom", 1, 2}, {"iner", 1, 1}, {"cong"}};
constexpr ClipNeed kMain1[] = {{.path = "main2"}, {.path = "zoom1", .words = "drawer"}};
constexpr ClipNeed kMain2[] = {{.path = "main1"}, {.path = "zoom2"}};
constexpr ClipNeed kZoom1[] = {{.path = "downbtn"}, {.path = "fmain1_lock/N", .count = 3, .frames = 10}, {.path = "fmain1_lock/lock1"}};
constexpr ClipNeed kZoom2[] = {{.path = "downbtn"}, {.path = "note", .w = 200}};
constexpr ClipNeed kIner1[] = {{.path = "closeBtn"}, {.path = "finer1_boat", .frames = 2}};
constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"main2", kMain2}, {"zoom1", kZoom1}, {"zoom2", kZoom2}, {"iner1", kIner1}};

kit::Needs needsWith(std::span<const kit::ClueNeed> clues = {}, std::span<const kit::WaitNeed> waits = {},
                     std::span<const kit::SceneNeeds> scenes = kScenes) {
    kit::LevelNeeds level{.level = 1, .labels = kLabels, .pictures = 2, .scenes = scenes};
    level.clues = clues;
    level.waits = waits;
    kit::Needs n = kit::levelPackageNeeds(level);
    n.items = {{"", ""}, {"paper boat", ""}, {"key", "zoom2"}};
    n.closeUps = {{"iner1", 1}};
    return n;
}

// The title words standing on the scene's frame, and where (not the words under a pick-up there).
const rt::PlacementDesc* titleOn(rt::Package& pkg, const std::string& scene, std::string& text) {
    rt::SymbolDesc& level = levelSymbol(pkg);
    const int frame = labelFrame(level, scene);
    for (const rt::PlacementDesc& p : level.children) {
        if (!p.name.empty() || p.first != frame || p.last != frame || p.symbol.ends_with("#taken")) continue;
        const rt::SymbolDesc& s = pkg.symbols.at(p.symbol);
        if (s.label && !s.shape && s.children.empty()) {
            text = s.label->text;
            return &p;
        }
    }
    return nullptr;
}

TEST(SceneTitles, EachSceneNamesItselfAsAPlayerReadsItClearOfWhatIsLaidOut) {
    tools::Generated g = tools::generatePackage(needsWith());
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const std::map<std::string, std::string> expected = {
        {"main1", "Room 1"}, {"main2", "Room 2"},
        {"zoom1", "Room 1, drawer"},   // its hotspot's words in room 1
        {"zoom2", "Room 2, key"},      // what its hotspot names: its pick-up's item
        {"iner1", "Paper boat"},       // an item's close-up: the item
    };
    rt::SymbolDesc& level = levelSymbol(g.package);
    for (const auto& [scene, title] : expected) {
        SCOPED_TRACE(scene);
        std::string text;
        const rt::PlacementDesc* at = titleOn(g.package, scene, text);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(text, title);
        EXPECT_GE(g.package.symbols.at(at->symbol).label->size, 12);
        // every clip laid out on the scene's frame stands below the title's words
        const int frame = labelFrame(level, scene);
        for (const rt::PlacementDesc& p : level.children) {
            if (p.name.empty() || p.first > frame || p.last < frame || p.first != p.last) continue;
            EXPECT_GE(p.y, at->y + 12 * 0.6) << p.name;
        }
    }
    // the kit's own screens carry none
    std::string text;
    EXPECT_EQ(titleOn(g.package, "start", text), nullptr);
}

// After the room's, a thing's name reads lower case ("Card": "card"), but a name with a capital
// inside it stands whole.
TEST(SceneTitles, AViewsThingKeepsANameWithACapitalInside) {
    struct Case {
        const char* item;
        const char* title;
    };
    const Case kCases[] = {
        {"Ranger Pocket Knife", "Room 2, Ranger Pocket Knife"},
        {"Card", "Room 2, card"},
        {"key", "Room 2, key"},
        {"Old TV", "Room 2, Old TV"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        kit::Needs needs = needsWith();
        needs.items = {{"", ""}, {"paper boat", ""}, {c.item, "zoom2"}};
        tools::Generated g = tools::generatePackage(needs);
        ASSERT_TRUE(g.faults.empty()) << g.faults.front();
        std::string text;
        ASSERT_NE(titleOn(g.package, "zoom2", text), nullptr);
        EXPECT_EQ(text, c.title);
    }
}

std::string namedClue() { return kit::sceneName("zoom1") + " lock: " + kit::dialWords(std::vector<int>{2, 3, 1}); }
std::string unknownClue() { return kit::sceneName("zoom9") + " lock: 4"; }

TEST(SceneTitles, AClueNamesAScenesTitleAndAnUnknownOneIsRefusedWithTheClueNamed) {
    static constexpr kit::ClueNeed kNamed[] = {{.scene = "zoom2", .path = "note", .words = namedClue}};
    tools::Generated g = tools::generatePackage(needsWith(kNamed));
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const rt::SymbolDesc& note = clipSymbol(g.package, labelFrame(levelSymbol(g.package), "zoom2"), "note");
    std::string words;
    for (const rt::PlacementDesc& p : note.children)
        if (const rt::SymbolDesc& c = g.package.symbols.at(p.symbol); c.label) words += c.label->text;
    std::replace(words.begin(), words.end(), '\n', ' ');
    EXPECT_EQ(words, "Room 1, drawer lock: 2 3 1");

    static constexpr kit::ClueNeed kUnknown[] = {{.scene = "zoom2", .path = "note", .words = unknownClue}};
    tools::Generated bad = tools::generatePackage(needsWith(kUnknown));
    ASSERT_EQ(bad.faults.size(), 1u);
    EXPECT_NE(bad.faults[0].find("zoom2"), std::string::npos) << bad.faults[0];
    EXPECT_NE(bad.faults[0].find("\"note\""), std::string::npos) << bad.faults[0];
    EXPECT_NE(bad.faults[0].find("zoom9"), std::string::npos) << bad.faults[0];
}

// A view titled after its lock ("Room 1, dial lock") is named once before the clue's own "lock",
// whole words only, in a clip's own words and its frames' alike.
TEST(SceneTitles, AClueNamesATitleEndingInItsNextWordOnce) {
    struct Case {
        const char* title;
        const char* words;
        const char* reads;
    };
    const Case kCases[] = {
        {"Room 1, dial lock", "{zoom1} lock: 2 2", "Room 1, dial lock: 2 2"},
        {"Room 1, dial lock", "{zoom1} lock, second dial: 1", "Room 1, dial lock, second dial: 1"},
        {"Room 1, Dial Lock", "The tape says: {zoom1} lock: 4", "The tape says: Room 1, Dial Lock: 4"},
        {"Room 1, drawer", "{zoom1} lock: 2", "Room 1, drawer lock: 2"},
        {"Room 1, dial lock", "{zoom1} locker: 2", "Room 1, dial lock locker: 2"},
        {"Room 1, dial lock", "{zoom1}lock", "Room 1, dial locklock"},
        {"Room 5, dial lock 2", "{zoom1} lock: 3 8", "Room 5, dial lock 2: 3 8"},  // a view told apart by number
        {"Room 5", "{zoom1} lock: 3 8", "Room 5 lock: 3 8"},
        {"Room 5, key 12", "{zoom1} lock: 3", "Room 5, key 12 lock: 3"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.words);
        kit::Needs needs;
        kit::Need clue;
        clue.path = "note";
        clue.words = c.words;
        clue.frameWords = {"", c.words};
        clue.clue = true;
        kit::SceneNeed scene;
        scene.label = "zoom2";
        scene.clips = {clue};
        needs.scenes.push_back(scene);
        std::vector<std::string> faults;
        tools::nameScenesInClues(needs, {{"zoom1", c.title}}, faults);
        ASSERT_TRUE(faults.empty()) << faults.front();
        EXPECT_EQ(needs.scenes[0].clips[0].words, c.reads);
        EXPECT_EQ(needs.scenes[0].clips[0].frameWords[1], c.reads);
    }
}

// Every label text of the package, joined.
std::string allWords(const rt::Package& pkg) {
    std::string out;
    for (const auto& [name, s] : pkg.symbols)
        if (s.label) out += s.label->text + "|";
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

TEST(SceneTitles, ALockWaitingForItemsNamesTheirViewByItsTitle) {
    static constexpr kit::WaitNeed kWaits[] = {{.scene = "zoom2", .path = "note", .until = "the key is in place ({zoom1})"}};
    tools::Generated g = tools::generatePackage(needsWith({}, kWaits));
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    EXPECT_NE(allWords(g.package).find("Locked until the key is in place (Room 1, drawer)"), std::string::npos);
}

std::string placeWords() { return "Use an item here: key"; }
std::string codeWords() { return "Room 1 lock: 2 3 1"; }

// A view named by what it holds: a drop place's own words say what it takes and do not make the
// view a clue; a clue on a frame of a drop place still does.
TEST(SceneTitles, ADropPlacesWordsDoNotNameItsViewAClue) {
    static constexpr ClipNeed kMain2Plain[] = {{.path = "main1"}, {.path = "zoom2"}};
    static constexpr ClipNeed kPlace[] = {{.path = "downbtn"}, {.path = "slot", .frames = 3, .role = kit::ClipRole::DropTarget}};
    static constexpr kit::SceneNeeds kWithPlace[] = {{"main1", kMain1}, {"main2", kMain2Plain}, {"zoom1", kZoom1},
                                                     {"zoom2", kPlace}, {"iner1", kIner1}};
    struct Case {
        kit::ClueNeed clue;
        const char* title;
    };
    const Case cases[] = {
        {{.scene = "zoom2", .path = "slot", .words = placeWords}, "Room 2, a closer look"},
        {{.scene = "zoom2", .path = "slot", .frame = 3, .words = codeWords}, "Room 2, clue"},
    };
    for (const Case& c : cases) {
        kit::Needs needs = needsWith({&c.clue, 1}, {}, kWithPlace);
        needs.items = {{"", ""}, {"paper boat", ""}, {"key", ""}};
        tools::Generated g = tools::generatePackage(needs);
        ASSERT_TRUE(g.faults.empty()) << g.faults.front();
        std::string text;
        ASSERT_NE(titleOn(g.package, "zoom2", text), nullptr);
        EXPECT_EQ(text, c.title);
    }
}

}  // namespace
}  // namespace wm::test
