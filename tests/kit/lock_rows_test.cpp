// The helpers that read a level's lock and name tables: a row found by one of its names, and a
// lock row read as the scene engines' lock, with what the level shares and what a row overrides.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string_view>

#include "kit/scene/lock_of_row.h"
#include "kit/tables/row_named.h"

namespace wm::test {
namespace {

constexpr std::array<int, 3> kAnswer = {0, 4, 7};

using kit::DialLockRow;

constexpr DialLockRow kPlain[] = {
    {.view = "zoom1", .clip = "puzz1", .dials = 2, .answer = kAnswer, .solvedFlag = "solved1", .clueFlag = "clue1", .confirmButton = "lz1"},
    {.view = "zoom2", .clip = "puzz2", .dials = 2, .answer = kAnswer, .solvedFlag = "solved2", .confirmButton = "lz2"},
    {.view = "zoom2", .clip = "puzz3", .dials = 2, .answer = kAnswer, .solvedFlag = "solved3", .confirmButton = "lz3"},
};

TEST(RowNamed, FindsTheFirstRowOfANameAndNothingForNoneOrNull) {
    EXPECT_EQ(kit::rowNamed<DialLockRow>(kPlain, &DialLockRow::view, "zoom1"), &kPlain[0]);
    EXPECT_EQ(kit::rowNamed<DialLockRow>(kPlain, &DialLockRow::view, "zoom2"), &kPlain[1]);
    EXPECT_EQ(kit::rowNamed<DialLockRow>(kPlain, &DialLockRow::view, "zoom3"), nullptr);
    EXPECT_EQ(kit::rowNamed<DialLockRow>(kPlain, &DialLockRow::view, nullptr), nullptr);
    // a row whose field is unset is passed over
    EXPECT_EQ(kit::rowNamed<DialLockRow>(kPlain, &DialLockRow::clueFlag, "clue1"), &kPlain[0]);
    static_assert(kit::rowNamed<DialLockRow>(kPlain, &DialLockRow::solvedFlag, "solved3") == &kPlain[2]);
}

TEST(LockSpecOf, TakesTheRowsLockAndTheLevelsSharedParts) {
    EXPECT_FALSE(kit::lockSpecOf(nullptr, {.playLabel = "a1"}));

    std::optional<kit::LockSpec> lock =
        kit::lockSpecOf(&kPlain[0], {.playLabel = "a1", .sound = "slide", .clickSound = "click"});
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->dials, 2);
    EXPECT_EQ(lock->answer.data(), kAnswer.data());
    EXPECT_STREQ(lock->solvedFlag, "solved1");
    EXPECT_STREQ(lock->clues[0], "clue1");
    EXPECT_EQ(lock->clues[1], nullptr);
    EXPECT_STREQ(lock->confirmPath, "lz1");
    EXPECT_STREQ(lock->playLabel, "a1");
    EXPECT_STREQ(lock->sound, "slide");
    EXPECT_STREQ(lock->clickSound, "click");
}

TEST(LockSpecOf, ARowsOwnPlayLabelAndSoundWin) {
    constexpr DialLockRow own{.view = "zoom5", .dials = 2, .answer = kAnswer, .solvedFlag = "solved5",
                              .confirmButton = "lz5", .playLabel = "p1", .sound = ""};
    std::optional<kit::LockSpec> lock =
        kit::lockSpecOf(&own, {.playLabel = "a1", .sound = "slide", .clickSound = "click"});
    ASSERT_TRUE(lock);
    EXPECT_STREQ(lock->playLabel, "p1");
    EXPECT_STREQ(lock->sound, "") << "an empty sound is the row's silence, not the level's";
    EXPECT_STREQ(lock->clickSound, "click");
}

// A four-clue lock hands on its four clues; a confirm button inside the lock clip is left to the
// clip row, which finds it in whichever copy of the clip it binds.
TEST(LockSpecOf, FourCluesAndAButtonInsideTheClip) {
    constexpr std::array<const char*, 4> clues = {"c1", "c2", "c3", "c4"};
    constexpr DialLockRow four{.view = "zoom26", .clip = "box", .dials = 2, .answer = kAnswer, .solvedFlag = "solved",
                               .clues = clues, .confirmButton = "Lock1", .confirmInClip = true};
    std::optional<kit::LockSpec> lock = kit::lockSpecOf(&four, {});
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->clues, clues);
    EXPECT_EQ(lock->confirmPath, nullptr);
    EXPECT_EQ(kit::confirmPathOf(four), "box/Lock1");
    EXPECT_EQ(kit::confirmPathOf(kPlain[0]), "lz1");
    EXPECT_EQ(kit::confirmPathOf(DialLockRow{.clip = "box", .confirmInClip = true}), "") << "no button: none to find";
}

}  // namespace
}  // namespace wm::test
