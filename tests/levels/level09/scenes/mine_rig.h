// Level 9's class on the stand-in package built from its package needs, on virtual time, with a
// shell that writes down what the level asks of it. Any warning the level logs fails the test.
#pragma once

#include <initializer_list>
#include <string>

#include "levels/level09/game_mc9.h"
#include "runtime/amf/value.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

class MineRig : public LevelRig {
public:
    MineRig();
    ~MineRig();

    levels::GameMc9& mine() { return static_cast<levels::GameMc9&>(*game); }
    // Continues a saved game at label, with these flags set and these items in the bar.
    void continueAt(const std::string& label, const std::vector<std::string>& flags = {},
                    const std::vector<int>& items = {});
    void enter(const std::string& label);  // by its hotspot or arrow, as the dispatcher moves
    void reopen();  // opened again after Home, as the shell does: same clip, same object, at "start"
};

}  // namespace wm::test
