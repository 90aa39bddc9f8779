// Level 3's own class on a package made by the generator from one scene group's needs (so a clip
// the group fetches but its needs forget shows up as a failing test), on virtual time, with a
// shell that writes down what the level asks of it. Any warning the level logs fails the test.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "levels/level03/game_mc3.h"
#include "tests/support/level_rig/kit_rig.h"

namespace wm::levels::level03::test {

struct Group {
    std::span<const kit::SceneNeeds> scenes;
    std::span<const char* const> sounds;
    std::span<const kit::SceneNeeds> extra = {};  // scenes of other groups a test passes through
};

class ShopRig : public wm::test::KitRig {
public:
    explicit ShopRig(const Group& group);
    ~ShopRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ... (effects on, so sounds are recorded). The view may lead on by itself.
    void continueAt(const std::string& label, const std::vector<std::string>& flags = {},
                    const std::vector<int>& items = {});
    // The same, and the level stands there.
    void startAt(const std::string& label, const std::vector<std::string>& flags = {},
                 const std::vector<int>& items = {});

    GameMc3& g() const { return static_cast<GameMc3&>(*game); }
    bool flag(const char* f) const { return g().flag(f); }
    // Taps the item lying at path and lets its fly-in land.
    void take(const std::string& path);
    // Clicks the dials of clip ("n1", "n2", ...) until they show answer ([0] unused).
    void enter(const std::string& clip, std::span<const int> answer);
    // Presses a close-up item in the bar: its close-up opens.
    void open(int picture);
};

}  // namespace wm::levels::level03::test
