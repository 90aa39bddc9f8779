// Level 2's own class on a package made from the needs of the close views "zoom1" to "zoom22" (so
// a clip the views fetch but their needs forget shows up as a failing test), on the kit's rig:
// virtual time, a fake shell, taps and drags.
#pragma once

#include <string>
#include <vector>

#include "levels/level02/game_mc2.h"
#include "tests/support/level_rig/kit_rig.h"

namespace wm::levels::level02::test {

class ViewsRig : public wm::test::KitRig {
public:
    ViewsRig();
    ~ViewsRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ... (effects on, so sounds are recorded).
    void startAt(const std::string& label, const std::vector<std::string>& flags = {},
                 const std::vector<int>& items = {});
    // The same for a view that may lead on by itself at once.
    void continueAt(const std::string& label, const std::vector<std::string>& flags = {},
                    const std::vector<int>& items = {});

    GameMc2& g() const { return static_cast<GameMc2&>(*game); }
    // Taps the item lying at path and lets its fly-in land.
    void take(const std::string& path);
};

}  // namespace wm::levels::level02::test
