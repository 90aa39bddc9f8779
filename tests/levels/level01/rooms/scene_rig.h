// The kit's rig with level 1's own scene handlers, on a package of the rooms and item close-ups.
#pragma once

#include <initializer_list>
#include <string>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {

struct SceneRig : KitRig {
    SceneRig();

    levels::GameMc1& g() { return static_cast<levels::GameMc1&>(*game); }

    // A saved game continued at a room view with these flags set and these items in the bar.
    void continueAt(const std::string& label, std::initializer_list<const char*> flags,
                    std::initializer_list<int> items = {});
};

}  // namespace wm::test
