// A level's needs on top of the kit's, and needs that cannot be built.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/fake_level.h"
#include "tools/levelpkg/engine/level_package.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

// A level's table is laid over the kit's: a path the kit already has takes the level's values, a
// new path is added, and what the level does not mention stays.
TEST(LevelNeeds, LevelAddsToTheKitAndReplacesWhatItRestates) {
    static constexpr ClipNeed kStart[] = {{.path = "btnPlay", .frames = 8}, {.path = "logo"}};
    static constexpr kit::SceneNeeds kScenes[] = {{"start", kStart}};
    static constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"cong"}};
    // "itemcollect" is restated by the level and must still be listed once, while
    // "Level1_soundBg", which the level does not name, must come from the kit.
    static constexpr const char* kSounds[] = {"itemcollect", "Level1_slide"};
    const kit::Needs n = kit::levelPackageNeeds({1, kLabels, {}, 5, kScenes, kSounds, {}});

    EXPECT_EQ(n.clip("start", "btnPlay")->frames, 8);
    EXPECT_NE(n.clip("start", "logo"), nullptr);
    EXPECT_NE(n.clip("start", "BoyAnim"), nullptr);  // level 1's family keeps the boy
    // The 5 pictures passed above set the frames of each bar slot and, further down, of the drag
    // clip class "tweenMc1". The slots end at i34, so i35 must not exist.
    EXPECT_EQ(n.clip("game", "mcContent/mcContainer/i34")->frames, 5);  // one frame per picture
    EXPECT_EQ(n.clip("game", "mcContent/mcContainer/i35"), nullptr);
    EXPECT_EQ(std::count(n.sounds.begin(), n.sounds.end(), "itemcollect"), 1);
    EXPECT_NE(std::find(n.sounds.begin(), n.sounds.end(), "Level1_soundBg"), n.sounds.end());
    EXPECT_EQ(n.libraryClass("tweenMc1")->frames, 5);
}

// A level's scene and sound groups are joined once, group by group, and stay for the run.
TEST(LevelNeeds, GroupsAreJoinedOnceInOrderWithEachSoundOnce) {
    // The tables are static, so the spans handed out by the group functions stay valid and the
    // lambdas can name the tables without capturing them.
    static constexpr ClipNeed kHot[] = {{.path = "zoom1"}};
    static constexpr kit::SceneNeeds kRooms[] = {{"main1", kHot}, {"main2", kHot}};
    static constexpr kit::SceneNeeds kViews[] = {{"zoom1", kHot}};
    static constexpr kit::SceneNeedsGroup kScenes[] = {[] { return std::span<const kit::SceneNeeds>(kRooms); },
                                                  [] { return std::span<const kit::SceneNeeds>(kViews); }};
    static constexpr const char* kViewSounds[] = {"slide", "door"};
    static constexpr kit::SoundGroup kSounds[] = {[] { return std::span<const char* const>(kViewSounds); }};
    // "slide" is also in the group's sounds, to show that a repeat is dropped and the first place
    // is kept.
    static constexpr const char* kOwn[] = {"click", "slide"};
    // Three entries give 2 pictures below: the blank entry at index 0 is not counted.
    static constexpr kit::ItemInfo kItems[] = {{}, {"key", "key_taken", "zoom1"}, {"map", "map_taken", "zoom1"}};
    static constexpr kit::LabelRange kLabels[] = {{"main", 1, 2}, {"zoom", 1, 1}};
    const kit::LevelNeedParts parts{.level = 90, .labels = kLabels, .items = kItems, .sceneGroups = kScenes,
                                    .sounds = kOwn, .soundGroups = kSounds};

    const kit::LevelNeeds n = kit::joinLevelNeeds(parts);
    EXPECT_EQ(n.level, 90);
    // The same address means the labels are passed on as a view of the caller's table, so that
    // table must outlive the result.
    EXPECT_EQ(n.labels.data(), kLabels);
    EXPECT_EQ(n.pictures, 2);
    // Two rooms from the first group and one view from the second, in the order of the groups.
    ASSERT_EQ(n.scenes.size(), 3u);
    EXPECT_STREQ(n.scenes[0].label, "main1");
    EXPECT_STREQ(n.scenes[2].label, "zoom1");
    // The level's own two come first, then the group's two less the repeated "slide": click,
    // slide, door.
    ASSERT_EQ(n.sounds.size(), 3u);
    EXPECT_STREQ(n.sounds[0], "click");
    EXPECT_STREQ(n.sounds[1], "slide");
    EXPECT_STREQ(n.sounds[2], "door");

    // Equal addresses, not just equal contents, show that a second call hands back the arrays
    // joined by the first.
    const kit::LevelNeeds again = kit::joinLevelNeeds(parts);
    EXPECT_EQ(again.scenes.data(), n.scenes.data());
    EXPECT_EQ(again.sounds.data(), n.sounds.data());
}

// The level number picks the kit family: the boy is in level 1's but not in level 2's, and "_fade"
// is in level 3's but not in level 2's.
TEST(LevelNeeds, FamiliesDiffer) {
    const kit::Needs two = kit::kitNeeds(2, 10);
    EXPECT_EQ(two.clip("start", "BoyAnim"), nullptr);
    EXPECT_EQ(two.clip("game", "_fade"), nullptr);
    EXPECT_NE(two.libraryClass("banktweenMc1"), nullptr);
    EXPECT_NE(std::find(two.sounds.begin(), two.sounds.end(), "bankarrowsnd"), two.sounds.end());
    EXPECT_NE(kit::kitNeeds(3, 10).clip("game", "_fade"), nullptr);
}

// Needs the generator cannot honour are refused with the scene and clip named, nothing written.
TEST(LevelNeeds, UnbuildableNeedsAreNamed) {
    static constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"cong"}};
    // At 900 wide it cannot fit the 800 wide play area at any position.
    static constexpr ClipNeed kBig[] = {{.path = "wall", .w = 900, .h = 90}};
    // Two labels but one label frame: frames must be given for all the labels or for none.
    static constexpr ClipNeed kHalf[] = {{.path = "door", .frames = 9, .labels = {"a", "b"}, .labelFrames = {1}}};
    // one class asked for as a text field in one scene and as a plain clip in another
    static constexpr ClipNeed kDoor[] = {{.path = "door", .text = true, .className = "Door"}};
    static constexpr ClipNeed kDoor2[] = {{.path = "door", .className = "Door"}};
    // Two scenes per case, because the class clash needs the same class in both. The other cases
    // fill the second place with a "main1" that asks for no clips.
    struct Case {
        kit::SceneNeeds scenes[2];
        const char* line;
    } cases[] = {
        {{{"zoom9", kHalf}, {"main1", {}}}, "QZ_1.json: scene \"zoom9\": not in the label list"},
        {{{"main1", kHalf}, {"main1", {}}}, "QZ_1.json: scene \"main1\": clip \"door\": give every label a frame or none"},
        {{{"main1", kBig}, {"main1", {}}},
         "QZ_1.json: scene \"main1\": no room for clip \"wall\" (900 by 90) in the 800 by 420 play area; give it a "
         "place or a smaller size"},
        {{{"main1", kDoor}, {"start", kDoor2}}, "QZ_1.json: scene \"main1\": clip \"door\" is not a text field"},
    };
    // A refused level must give empty json and at least one fault. Only the first fault is
    // compared, so a case may raise others after it.
    for (const Case& c : cases) {
        const kit::Needs n = kit::levelPackageNeeds({1, kLabels, {}, 5, c.scenes, {}, {}});
        const tools::BuiltPackage built = tools::buildLevelPackage(n, "QZ_1.json");
        EXPECT_TRUE(built.json.empty()) << c.line;
        ASSERT_FALSE(built.faults.empty()) << c.line;
        EXPECT_EQ(built.faults.front(), c.line);
    }
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

// Shared by the clue and by the word tests, so the expected texts below all come from 2, 3, 1, 3.
constexpr int kAnswer[] = {2, 3, 1, 3};
// A clue takes a function, not a finished text, so its words are made from the answer table and
// follow it when the table changes.
std::string lockClue() { return "Code: " + kit::dialWords(kAnswer); }
std::string secondDigit() { return kit::partWords(2, "digit", "6"); }

// A clue's words land on its clip (its own words or one frame's), made from the table they tell;
// a clue whose clip is not needed is a fault of the needs, named by scene and path.
TEST(LevelNeeds, CluesGiveTheirClipsWordsMadeFromTheTables) {
    static constexpr kit::ClipNeed kView[] = {{.path = "card", .frames = 3}, {.path = "note"}};
    static constexpr kit::SceneNeeds kScenes[] = {{"main1", kView}};
    static constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 1}, {"cong"}};
    // The first two clues are good, one for a single frame and one for the clip as a whole. The
    // third names a clip that is not needed, and the fourth a frame past the card's 3.
    static constexpr kit::ClueNeed kClues[] = {{.scene = "main1", .path = "card", .frame = 2, .words = lockClue},
                                               {.scene = "main1", .path = "note", .words = secondDigit},
                                               {.scene = "main1", .path = "ghost", .words = secondDigit},
                                               {.scene = "main1", .path = "card", .frame = 4, .words = lockClue}};
    kit::LevelNeeds level{.level = 1, .labels = kLabels, .pictures = 5, .scenes = kScenes};
    level.clues = kClues;
    const kit::Needs n = kit::levelPackageNeeds(level);

    const kit::Need* card = n.clip("main1", "card");
    ASSERT_TRUE(card && card->clue);
    // Words for frame f sit at index f - 1, and the list reaches only as far as the last frame
    // told: a clue on frame 2 gives two entries, the first empty. The refused clue on frame 4 does
    // not lengthen it.
    ASSERT_EQ(card->frameWords.size(), 2u);
    EXPECT_EQ(card->frameWords[0], "");
    EXPECT_EQ(card->frameWords[1], "Code: 2 3 1 3");
    EXPECT_EQ(n.clip("main1", "note")->words, "second digit: 6");

    // Both bad clues are reported, in the order of the clue table, and neither stops the good ones
    // from landing.
    const std::vector<std::string> faults = kit::needsFaults(n);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("\"ghost\" in scene \"main1\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("frame 4"), std::string::npos) << faults[1];
}

// The exact texts matter here, since players read them as the clues to a lock.
TEST(ClueWords, FormatAnswersOrdersAndPlaces) {
    static constexpr const char* kColours[] = {"red", "red", "green", "blue"};
    EXPECT_EQ(kit::dialWords(kAnswer), "2 3 1 3");
    EXPECT_EQ(kit::dialWords({}), "");
    EXPECT_EQ(kit::listWords(kColours), "red, red, green, blue");
    // First and tenth are spelled out, and from 11 on a number takes a suffix. 11, 12 and 113 take
    // "th" although 21, 22 and 103 follow their last digit.
    const std::pair<int, const char*> kOrdinals[] = {{1, "first"}, {10, "tenth"}, {11, "11th"}, {12, "12th"},
                                                      {21, "21st"}, {22, "22nd"}, {103, "103rd"}, {113, "113th"}};
    for (auto [n, word] : kOrdinals) EXPECT_EQ(kit::ordinalWord(n), word) << n;

    // Digits that stand together make one number, so "n12" gives 12 and not 1 and 2. Text without
    // digits gives an empty list.
    EXPECT_EQ(kit::numbersIn("N5N2n12"), (std::vector<int>{5, 2, 12}));
    EXPECT_EQ(kit::numbersIn("none"), std::vector<int>{});
    EXPECT_EQ(kit::lockWords("zoom4", kAnswer), "{zoom4} lock: 2 3 1 3");
    // Dials count from 1 and the range is cut to the answer: 2 to 9 on four dials gives dials 2, 3
    // and 4, one line each.
    EXPECT_EQ(kit::lockDialWords("zoom4", kAnswer, 2, 9), "{zoom4} lock, second dial: 3\n{zoom4} lock, third dial: 1\n"
                                                         "{zoom4} lock, fourth dial: 3");
    // The last argument replaces the word "dial".
    EXPECT_EQ(kit::lockDialWords("zoom4", kAnswer, 1, 1, "digit"), "{zoom4} lock, first digit: 2");
    // The numbers are joined with commas here, where dialWords puts only spaces between them.
    EXPECT_EQ(kit::listWords(std::span<const int>(kAnswer)), "2, 3, 1, 3");
}

}  // namespace
}  // namespace wm::test
