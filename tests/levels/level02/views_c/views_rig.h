// Level 2's class on a stand-in package made from the close views' own needs, on virtual time,
// with a shell that writes down what the level asks of it.
#pragma once

#include <string>
#include <vector>

#include "levels/level02/game_mc2.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::levels::level02::test {

class ViewsRig : public wm::test::LevelRig {
public:
    ViewsRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ...
    void startAt(const std::string& label, const std::vector<const char*>& flags = {},
                 const std::vector<int>& items = {});

    GameMc2& g() const { return static_cast<GameMc2&>(*game); }
    void closeCloseUp() { tap("closeBtn"); }
};

}  // namespace wm::levels::level02::test
