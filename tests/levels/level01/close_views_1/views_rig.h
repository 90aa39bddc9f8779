// Level 1's own class on the close views' test package, on the kit's rig: virtual time, a fake
// shell, taps and drags. Room views bind their copies of the views' clips as the room does.
#pragma once

#include <string>
#include <vector>

#include "levels/level01/game_mc1.h"
#include "tests/support/level_rig/kit_rig.h"

namespace wm::levels::level01::test {

class ViewsRig : public wm::test::KitRig {
public:
    ViewsRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ... (effects on, so sounds are recorded).
    void startAt(const std::string& label, const std::vector<const char*>& flags = {},
                 const std::vector<int>& items = {});

    GameMc1& g() const { return static_cast<GameMc1&>(*game); }
};

}  // namespace wm::levels::level01::test
