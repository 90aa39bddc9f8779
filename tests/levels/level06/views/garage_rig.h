// Level 6's class on the stand-in package generated from all of its needs, on virtual time, with
// a shell that writes down what the level asks of it. A warning the level logs fails the test.
#pragma once

#include <initializer_list>

#include "levels/level06/game_mc6.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

class GarageRig : public LevelRig {
public:
    GarageRig();
    ~GarageRig();

    void newGame();  // start → Play → instructions → "main1"
    void continueWith(const rt::amf::Value& save);  // written as the save file, then Continue
    void set(std::initializer_list<const char*> flags);
    bool flag(const char* name) const { return game->flag(name); }
};

}  // namespace wm::test
