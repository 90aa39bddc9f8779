// Level 12's class on a stand-in package made from one scene group's own needs, on virtual time,
// with a shell that writes down what the level asks of it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "levels/level12/game_mc12.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::levels::level12::test {

struct GroupNeeds {
    const char* name;  // names the package and the rig's folder
    std::span<const kit::SceneNeeds> (*scenes)();
    std::span<const char* const> (*sounds)();
};

class Level12Rig : public wm::test::LevelRig {
public:
    explicit Level12Rig(const GroupNeeds& group);

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ...
    void startAt(const std::string& label, const std::vector<const char*>& flags = {},
                 const std::vector<int>& items = {});

    GameMc12& g() const { return static_cast<GameMc12&>(*game); }
    std::string stageOf(const std::string& path) const { return at(path) ? at(path)->currentLabel() : ""; }
};

}  // namespace wm::levels::level12::test
