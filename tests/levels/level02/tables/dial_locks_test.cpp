// Level 2's dial locks: each answer has its lock's dial count, and every lock can be opened.
#include <gtest/gtest.h>

#include <set>

#include "kit/family/level_form.h"
#include "levels/level02/tables/dial_locks.h"
#include "table_lookup.h"

namespace wm::levels::level02 {
namespace {

using namespace lookup;

TEST(Level02DialLocks, AnswersFitTheirDials) {
    for (const DialLockRow& l : dialLocks()) {
        SCOPED_TRACE(l.view);
        ASSERT_GE(l.dials, 1);
        ASSERT_EQ(static_cast<int>(l.answer.size()), l.dials + 1) << "one frame per dial after entry 0";
        EXPECT_EQ(l.answer[0], 0);
        for (int k = 1; k <= l.dials; ++k) EXPECT_GE(l.answer[k], 1) << "dial " << k << " has no such frame";
    }
}

TEST(Level02DialLocks, OneLockPerViewOnItsOwnClip) {
    std::set<std::string> scenes, solved;
    for (const DialLockRow& l : dialLocks()) {
        SCOPED_TRACE(l.view);
        EXPECT_TRUE(scenes.insert(l.view).second);
        EXPECT_TRUE(solved.insert(l.solvedFlag).second) << "solved flag shared: " << l.solvedFlag;
        EXPECT_TRUE(isLabel(l.view));
        const std::string scene = l.view;
        ASSERT_EQ(scene.rfind("zoom", 0), 0u);
        EXPECT_EQ(std::string(l.clip), "puzz" + scene.substr(4));
        const std::string button = l.confirmButton ? l.confirmButton : "";
        EXPECT_FALSE(button.empty()) << "every lock of the level checks on its confirm button";
        if (button.find('/') != std::string::npos) {
            EXPECT_EQ(button.rfind(std::string(l.clip) + "/", 0), 0u);
        }
        bool stage = false;
        for (const char* s : kit::stageLabels(kit::Family::B, kLevel).stages) stage |= std::string(s) == l.playLabel;
        EXPECT_TRUE(stage) << l.playLabel;
    }
}

// A lock whose clue is its own solved flag, or that waits on a ring of locks each waiting on the
// next, could never open.
TEST(Level02DialLocks, ClueChainsEndOutsideTheLocks) {
    auto lockSolving = [](const std::string& flag) -> const DialLockRow* {
        for (const DialLockRow& l : dialLocks())
            if (flag == l.solvedFlag) return &l;
        return nullptr;
    };
    for (const DialLockRow& start : dialLocks()) {
        const DialLockRow* l = &start;
        for (size_t steps = 0; l; ++steps) {
            ASSERT_LE(steps, dialLocks().size()) << start.view << " waits on itself";
            l = lockSolving(l->clueFlag);
        }
    }
}

}  // namespace
}  // namespace wm::levels::level02
