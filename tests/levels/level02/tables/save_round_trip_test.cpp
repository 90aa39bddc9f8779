// Every flag of level 2 survives the save object and Continue on its own: setting one restores
// that one and no other (asscesscard_hit1 and accesscard_hit1 included).
#include <gtest/gtest.h>

#include "kit/game/game_mc.h"
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {
namespace {

TEST(Level02Save, EachFlagIsRestoredAloneAtContinue) {
    for (const char* f : progressFlags()) {
        SCOPED_TRACE(f);
        kit::GameMc played(levelTables());
        played.log = [](const std::string& w) { ADD_FAILURE() << w; };
        played.setFlag(f);

        kit::GameMc continued(levelTables());
        continued.sharedobj() = played.sharedobj();
        continued.sharedfun();
        for (const char* g : progressFlags()) EXPECT_EQ(continued.flag(g), std::string(g) == f) << g;
    }
}

}  // namespace
}  // namespace wm::levels::level02
