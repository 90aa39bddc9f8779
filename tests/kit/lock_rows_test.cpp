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

struct PlainLock {
    const char* view;
    int dials;
    std::span<const int> answer;
    const char* solvedFlag;
    const char* clueFlag;
    const char* confirmButton;
};
// A row that names its own play label and sound.
struct OwnLock {
    const char* view;
    int dials;
    std::span<const int> answer;
    const char* solvedFlag;
    const char* clueFlag;
    const char* confirmButton;
    const char* playLabel;
    const char* sound;
};

constexpr PlainLock kPlain[] = {
    {"zoom1", 2, kAnswer, "solved1", "clue1", "lz1"},
    {"zoom2", 2, kAnswer, "solved2", nullptr, "lz2"},
    {"zoom2", 2, kAnswer, "solved3", nullptr, "lz3"},
};

TEST(RowNamed, FindsTheFirstRowOfANameAndNothingForNoneOrNull) {
    EXPECT_EQ(kit::rowNamed<PlainLock>(kPlain, &PlainLock::view, "zoom1"), &kPlain[0]);
    EXPECT_EQ(kit::rowNamed<PlainLock>(kPlain, &PlainLock::view, "zoom2"), &kPlain[1]);
    EXPECT_EQ(kit::rowNamed<PlainLock>(kPlain, &PlainLock::view, "zoom3"), nullptr);
    EXPECT_EQ(kit::rowNamed<PlainLock>(kPlain, &PlainLock::view, nullptr), nullptr);
    // a row whose field is unset is passed over
    EXPECT_EQ(kit::rowNamed<PlainLock>(kPlain, &PlainLock::clueFlag, "clue1"), &kPlain[0]);
    static_assert(kit::rowNamed<PlainLock>(kPlain, &PlainLock::solvedFlag, "solved3") == &kPlain[2]);
}

TEST(LockSpecOf, TakesTheRowsLockAndTheLevelsSharedParts) {
    EXPECT_FALSE(kit::lockSpecOf<PlainLock>(nullptr, {.playLabel = "a1"}));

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
    constexpr OwnLock own{"zoom5", 2, kAnswer, "solved5", "clue5", "lz5", "p1", "ownslide"};
    std::optional<kit::LockSpec> lock =
        kit::lockSpecOf(&own, {.playLabel = "a1", .sound = "slide", .clickSound = "click"});
    ASSERT_TRUE(lock);
    EXPECT_STREQ(lock->playLabel, "p1");
    EXPECT_STREQ(lock->sound, "ownslide");
    EXPECT_STREQ(lock->clickSound, "click");
}

}  // namespace
}  // namespace wm::test
