// Level 12's class on a stand-in package made from the truck group's own needs, on virtual time,
// with a shell that writes down what the level asks of it.
#pragma once

#include <string>
#include <vector>

#include "levels/level12/game_mc12.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::levels::level12::test {

class TruckRig : public wm::test::LevelRig {
public:
    TruckRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ...
    void startAt(const std::string& label, const std::vector<const char*>& flags = {},
                 const std::vector<int>& items = {});

    GameMc12& g() const { return static_cast<GameMc12&>(*game); }
};

}  // namespace wm::levels::level12::test
