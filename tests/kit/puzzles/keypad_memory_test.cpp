// The keypad, the shuffle memory and the two-token path on small rows of their own.
#include <gtest/gtest.h>

#include "kit/puzzles/keypad_clip.h"
#include "kit/puzzles/shuffle_memory_clip.h"
#include "kit/puzzles/token_path_clip.h"
#include "tests/support/package_build.h"
#include "tests/support/puzzle_rig/puzzle_rig.h"

namespace wm::kit {
namespace {

using test::PackageBuilder;

// "view" (2) holds a keypad of three frames (opened by "go" on frame 2), a screen of four frames
// (its switch on frame 1, its keys on frame 2), four cards and a board of four cells in two grids of
// two.
rt::PackagePtr package() {
    PackageBuilder b;
    b.box("Key", 20, 20, 2);
    b.box("Cover", 20, 20, 2);
    b.box("Cell", 10, 10, 3);
    b.box("Button", 20, 20);
    rt::SymbolDesc& face = b.box("Card", 20, 20, 2);
    PackageBuilder::place(face, "Cover", "mc", 1, 2, 0, 0);
    b.pkg->symbols["Text"] = test::text("Text");
    rt::SymbolDesc& pad = b.symbol("Pad", 3);
    pad.labels = {{"go", 2}};
    for (int d = 0; d <= 9; ++d) PackageBuilder::place(pad, "Key", "k" + std::to_string(d), 1, 1, d * 25, 0);
    PackageBuilder::place(pad, "Key", "ok", 1, 1, 260, 0);
    PackageBuilder::place(pad, "Key", "del", 1, 1, 290, 0);
    PackageBuilder::place(pad, "Text", "shown", 1, 1, 0, 30);
    rt::SymbolDesc& screen = b.symbol("Screen", 4);
    PackageBuilder::place(screen, "Button", "on", 1, 1, 0, 0);
    for (int k = 1; k <= 3; ++k) PackageBuilder::place(screen, "Key", "q" + std::to_string(k), 2, 2, k * 25, 0);
    PackageBuilder::place(screen, "Button", "rst", 2, 2, 100, 0);
    PackageBuilder::place(screen, "Button", "go", 2, 2, 130, 0);
    PackageBuilder::place(screen, "Text", "txt", 2, 2, 0, 30);
    rt::SymbolDesc& cards = b.symbol("Cards", 3);
    cards.labels = {{"s2", 1}, {"won", 2}};
    for (int k = 1; k <= 4; ++k) PackageBuilder::place(cards, "Card", "c" + std::to_string(k), 1, 1, k * 30, 0);
    rt::SymbolDesc& board = b.symbol("Board", 3);
    for (int k = 1; k <= 4; ++k) PackageBuilder::place(board, "Cell", "x" + std::to_string(k), 1, 1, k * 15, 0);
    PackageBuilder::place(board, "Button", "d1", 1, 1, 0, 20);
    PackageBuilder::place(board, "Button", "d2", 1, 1, 30, 20);
    rt::SymbolDesc& lvl = b.symbol("Level", 2);
    lvl.labels = {{"blank", 1}, {"view", 2}};
    PackageBuilder::place(lvl, "Pad", "pad", 2, 2, 0, 0);
    PackageBuilder::place(lvl, "Cards", "cards", 2, 2, 0, 100);
    PackageBuilder::place(lvl, "Board", "board", 2, 2, 0, 200);
    PackageBuilder::place(lvl, "Screen", "screen", 2, 2, 0, 300);
    b.pkg->root = "Level";
    return b.done();
}

constexpr KeypadTable kPad{.name = "pad", .keyStem = "k", .enterKey = "ok", .clearKey = "del", .display = "shown",
                           .code = "305", .gate = "read", .solvedFlag = "padded", .pressSound = "tick",
                           .usedItem = 4, .openLabel = "go", .reward = {}};

TEST(KeypadClipRows, TheCodeOpensOnlyOnceItsGateIsSet) {
    test::PuzzleRig rig{package(), "Level"};
    KeypadClip pad{rig, kPad};
    rig.handlers["view"] = [&] { pad.bind(rig.at("pad")); };
    rig.go("view");
    for (const char* k : {"pad/k3", "pad/k0", "pad/k5"}) rig.tap(k);
    EXPECT_EQ(rig.at("pad/shown")->text(), "305");
    EXPECT_EQ(rig.at("pad/k0")->currentFrame(), 2);
    rig.tap("pad/ok");
    EXPECT_FALSE(rig.flag("padded"));  // the gate is shut: nothing, not even a sound
    EXPECT_EQ(rig.played("tick"), 3);
    rig.tap("pad/del");
    EXPECT_EQ(rig.at("pad/shown")->text(), "");
    EXPECT_EQ(rig.at("pad/k0")->currentFrame(), 1);
    rig.setFlag("read");
    for (const char* k : {"pad/k3", "pad/k0", "pad/k5", "pad/k5"}) rig.tap(k);
    rig.tap("pad/ok");
    EXPECT_FALSE(rig.flag("padded"));  // no length limit: "3055" is not the code
    rig.tap("pad/del");
    for (const char* k : {"pad/k3", "pad/k0", "pad/k5"}) rig.tap(k);
    rig.tap("pad/ok");
    EXPECT_TRUE(rig.flag("padded"));
    EXPECT_EQ(rig.removed, std::vector<int>{4});
    EXPECT_EQ(rig.at("pad")->currentLabel(), "go");
}

// Keys q1 to q3 type "1", "0" and "5" and stay dark; the display shows two digits.
constexpr const char* kScreenKeys[] = {"", "1", "0", "5"};
constexpr KeypadTable kScreen{.name = "screen", .keyStem = "q", .enterKey = "go", .clearKey = "rst", .display = "txt",
                              .code = nullptr, .gate = nullptr, .solvedFlag = "screened", .pressSound = nullptr,
                              .usedItem = 0, .openLabel = nullptr, .reward = {}, .keyTexts = kScreenKeys,
                              .firstKey = 1, .litKeys = false, .shownLength = 2, .switchKey = "on",
                              .switchedFlag = "switched", .keysFrame = 2, .openDelayMs = 200, .openFrame = 3};

TEST(KeypadClipRows, BehindItsSwitchTheKeysTypeTheirTextsAndTheCodeIsAskedAtEachTry) {
    test::PuzzleRig rig{package(), "Level"};
    std::string code = "51";
    KeypadClip pad{rig, kScreen, [&code] { return code; }};
    rig.handlers["view"] = [&] { pad.bind(rig.at("screen")); };
    rig.go("view");
    EXPECT_EQ(rig.at("screen/q1"), nullptr);
    rig.tap("screen/on");
    EXPECT_TRUE(rig.flag("switched"));
    ASSERT_EQ(rig.at("screen")->currentFrame(), 2);
    rig.tap("screen/q1");
    rig.go("blank");  // leaving forgets the entry and switches the screen off
    rig.go("view");
    EXPECT_EQ(rig.at("screen")->currentFrame(), 1);
    EXPECT_EQ(pad.entered(), "");
    rig.tap("screen/on");
    for (const char* k : {"screen/q1", "screen/q2", "screen/q3"}) rig.tap(k);
    EXPECT_EQ(pad.entered(), "105");
    EXPECT_EQ(rig.at("screen/txt")->text(), "10");
    EXPECT_EQ(rig.at("screen/q2")->currentFrame(), 1);
    rig.tap("screen/go");
    EXPECT_FALSE(rig.flag("screened"));
    code = "105";  // the level's code changed between two tries
    rig.tap("screen/go");
    EXPECT_TRUE(rig.flag("screened"));
    rig.run(150);
    EXPECT_EQ(rig.at("screen")->currentFrame(), 2) << "it opens a moment later";
    rig.run(100);
    EXPECT_GE(rig.at("screen")->currentFrame(), 3);
    rig.run(500);
    EXPECT_EQ(rig.at("screen")->currentFrame(), 4);
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_TRUE(rig.warnings.empty());
    rig.go("blank");
    rig.go("view");
    EXPECT_EQ(rig.at("screen")->currentFrame(), 4);
}

constexpr int kFaces[] = {0, 1, 1, 2, 2};
constexpr int kOrder[] = {0, 2, 1};
constexpr int kSwapHalves[] = {0, 3, 4, 1, 2};
constexpr std::span<const int> kPasses[] = {kSwapHalves};
constexpr ShuffleMemoryTable kCards{
    .name = "cards", .memory = {kFaces, kOrder, kPasses}, .cardStem = "c", .cover = "mc", .pairGate = nullptr,
    .passSeconds = 0.5, .clickSound = "flip", .solvedFlag = "matched", .skip = {}, .openDelayMs = 300,
    .openLabel = "won", .openSound = "yay"};

TEST(ShuffleMemoryClipRows, EveryAttemptShufflesAndFoundPairsStayShown) {
    test::PuzzleRig rig{package(), "Level"};
    ShuffleMemoryClip cards{rig, kCards};
    rig.handlers["view"] = [&] {
        rig.at("cards")->stop();
        cards.start(rig.at("cards"));
    };
    rig.go("view");
    // face 1 first is out of order: it does not count, and still shuffles under the lock
    rig.tap("cards/c1");
    rig.tap("cards/c2");
    EXPECT_TRUE(rig.locked());
    EXPECT_EQ(rig.at("cards/c2/mc")->currentFrame(), 2);  // every face shown while shuffling
    rig.run(800);
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(cards.memory().next(), 1);
    EXPECT_EQ(rig.at("cards/c1/mc")->currentFrame(), 1);
    // the halves traded places: face 2 is now on cards 1 and 2
    EXPECT_EQ(rig.at("cards/c1")->currentFrame(), 2);
    rig.tap("cards/c1");
    rig.tap("cards/c2");
    rig.run(800);
    EXPECT_EQ(cards.memory().next(), 2);
    EXPECT_EQ(rig.at("cards/c3/mc")->currentFrame(), 2);  // face 2 moved back to cards 3 and 4, shown
    EXPECT_EQ(rig.at("cards/c4/mc")->currentFrame(), 2);
    EXPECT_EQ(rig.at("cards/c1/mc")->currentFrame(), 1);
    rig.tap("cards/c1");
    rig.tap("cards/c2");
    rig.run(600);
    EXPECT_TRUE(rig.flag("matched"));
    EXPECT_EQ(rig.played("yay"), 0);  // a moment later
    rig.run(400);
    EXPECT_EQ(rig.played("yay"), 1);
}

// Two grids of two cells: token A (2) on x1 of x1-x2, token B (3) on x4 of x3-x4; d1 moves right,
// d2 left. One press moves both.
constexpr int kStart[] = {0, 2, 1, 1, 3};
constexpr Directions kMoves[] = {{}, {2, 0}, {0, 0}, {4, 0}, {0, 3}};
constexpr PathTable kB{.start = kStart, .moves = kMoves, .goal = 3, .token = 3, .empty = 1};
constexpr TokenPathTable kBoard{.name = "board", .path = {.start = kStart, .moves = kMoves, .goal = 2, .token = 2},
                                .cellStem = "x", .directionStem = "d", .directions = 2, .solvedFlag = "boarded",
                                .openDelayMs = 100, .reward = {}, .second = &kB, .openFrame = 3, .onPress = true};

TEST(TokenPathClipRows, TwoTokensMoveTogetherAndBothMustReachTheirGoals) {
    test::PuzzleRig rig{package(), "Level"};
    TokenPathClip board{rig, kBoard};
    rig.handlers["view"] = [&] { board.start(rig.at("board")); };
    rig.go("view");
    rig.tap("board/d1");  // A moves right; B has no way right and stays
    EXPECT_EQ(rig.at("board/x2")->currentFrame(), 2);
    EXPECT_EQ(rig.at("board/x4")->currentFrame(), 3);
    EXPECT_FALSE(rig.flag("boarded"));
    rig.tap("board/d2");  // A has no way back; B moves left onto its goal
    EXPECT_EQ(rig.at("board/x3")->currentFrame(), 3);
    EXPECT_TRUE(rig.flag("boarded"));
    rig.tap("board/d1");  // quiet after the solve
    EXPECT_EQ(rig.at("board/x3")->currentFrame(), 3);
    rig.run(200);
    EXPECT_EQ(rig.at("board")->currentFrame(), 3);
}

}  // namespace
}  // namespace wm::kit
