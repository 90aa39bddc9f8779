// Level 7's class on the stand-in package made from its needs, on virtual time, with a shell that
// writes down what the level asks of it.
#pragma once

#include <string>
#include <vector>

#include "levels/level07/game_mc7.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::levels::level07::test {

class Level7Rig : public wm::test::LevelRig {
public:
    Level7Rig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ...
    void startAt(const std::string& label, const std::vector<const char*>& flags = {},
                 const std::vector<int>& items = {});

    GameMc7& g() const { return static_cast<GameMc7&>(*game); }
};

}  // namespace wm::levels::level07::test
