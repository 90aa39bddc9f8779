// GameMc2 on a package made from the needs of the close views "zoom23" to "zoom44" (so a clip
// the views fetch but their needs forget shows up as a failing test), on virtual time, with a
// fake shell.
#pragma once

#include <initializer_list>
#include <string>

#include "levels/level02/game_mc2.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::levels::level02::test {

class ViewsRig : public wm::test::LevelRig {
public:
    ViewsRig();
    ~ViewsRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ... (effects on, so sounds are recorded).
    void startAt(const std::string& label, std::initializer_list<const char*> flags = {},
                 std::initializer_list<int> items = {});

    GameMc2& g() { return static_cast<GameMc2&>(*game); }
    void taps(const std::string& parent, std::initializer_list<const char*> children);
    bool shownInBar(int picture) const;  // in a shown slot
};

}  // namespace wm::levels::level02::test
