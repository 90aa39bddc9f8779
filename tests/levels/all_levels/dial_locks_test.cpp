// Every level's dial locks against its package needs: an answer holds one frame per dial, each a
// frame its dial rests on in the package, and the dials and the confirm button stand in the
// lock's view. A lock that asks for a frame its dial never shows can never open.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <span>
#include <string>

#include "kit/manifest/needs_registry.h"
#include "kit/tables/dial_lock_row.h"
#include "levels/all_levels.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level03/tables/locks.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level07/tables/dial_locks.h"
#include "levels/level08/tables/dial_locks.h"
#include "levels/level10/tables/dial_locks.h"
#include "levels/level11/tables/dial_locks.h"
#include "levels/level12/tables/dial_locks.h"

namespace wm::test {
namespace {

struct LevelLocks {
    int level;
    std::span<const kit::DialLockRow> (*locks)();
};

constexpr LevelLocks kLevels[] = {
    {1, levels::level01::dialLocks},  {2, levels::level02::dialLocks},  {3, levels::level03::dialLocks},
    {6, levels::level06::dialLocks},  {7, levels::level07::dialLocks},  {8, levels::level08::dialLocks},
    {10, levels::level10::dialLocks}, {11, levels::level11::dialLocks}, {12, levels::level12::dialLocks},
};

void PrintTo(const LevelLocks& l, std::ostream* os) { *os << "level " << l.level; }

class EveryLevelsLocks : public ::testing::TestWithParam<LevelLocks> {
protected:
    static void SetUpTestSuite() { levels::registerAllLevels(); }
};

TEST_P(EveryLevelsLocks, AnswersAreFramesTheirDialsRestOn) {
    const std::optional<kit::Needs> needs = kit::registeredPackageNeeds(GetParam().level);
    ASSERT_TRUE(needs) << "level " << GetParam().level << " registers no package needs";
    ASSERT_FALSE(GetParam().locks().empty());
    for (const kit::DialLockRow& lock : GetParam().locks()) {
        SCOPED_TRACE(std::string(lock.view) + " " + lock.clip);
        ASSERT_GE(lock.dials, 1);
        ASSERT_EQ(static_cast<int>(lock.answer.size()), lock.dials + 1) << "one frame per dial after entry 0";
        EXPECT_EQ(lock.answer[0], 0);
        ASSERT_TRUE(needs->scene(lock.view)) << "no scene " << lock.view;
        for (int k = 1; k <= lock.dials; ++k) {
            const std::string path = std::string(lock.clip) + "/" + lock.stem + std::to_string(k);
            const kit::Need* dial = needs->clip(lock.view, path);
            if (!dial) {
                ADD_FAILURE() << "the view holds no dial " << path;
                continue;
            }
            // a dial of T frames rests on 1 to T - 1: its last frame turns it back to 1
            EXPECT_GE(lock.answer[k], 1) << path;
            EXPECT_LT(lock.answer[k], dial->frames) << path << " of " << dial->frames << " frames";
        }
        if (const std::string confirm = kit::confirmPathOf(lock); !confirm.empty()) {
            EXPECT_TRUE(needs->clip(lock.view, confirm)) << "the view holds no confirm button " << confirm;
        }
    }
}

// A lock waiting on its own solved flag never opens; two locks on one solved flag open together.
TEST_P(EveryLevelsLocks, EachLockHasItsOwnSolvedFlag) {
    std::set<std::string> solved;
    for (const kit::DialLockRow& lock : GetParam().locks()) {
        SCOPED_TRACE(lock.view);
        ASSERT_TRUE(lock.solvedFlag);
        EXPECT_TRUE(solved.insert(lock.solvedFlag).second) << "solved flag shared: " << lock.solvedFlag;
        if (lock.clueFlag) { EXPECT_STRNE(lock.clueFlag, lock.solvedFlag); }
        for (const char* clue : lock.clues)
            if (clue) { EXPECT_STRNE(clue, lock.solvedFlag); }
        EXPECT_FALSE(lock.clueFlag && lock.clues[0]) << "one clue or four, not both";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelsLocks, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelLocks>& info) {
                             return "level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace wm::test
