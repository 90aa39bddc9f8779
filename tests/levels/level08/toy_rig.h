// Level 8's class on a stand-in package built from the rooms' needs and one more scene group's,
// on virtual time; any warning the level logs fails the test.
#pragma once

#include <initializer_list>
#include <span>

#include "kit/manifest/clip_needs.h"
#include "levels/level08/game_mc8.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

class ToyRig : public LevelRig {
public:
    explicit ToyRig(std::span<const kit::SceneNeeds> group = {});
    ~ToyRig();

    levels::GameMc8& toys() { return static_cast<levels::GameMc8&>(*game); }
    void set(std::initializer_list<const char*> flags);
    void give(int picture);  // the item lands in the bar as a pick-up would put it
    void enter(const std::string& label);  // a hotspot's move, and a frame for the clips to settle
};

}  // namespace wm::test
