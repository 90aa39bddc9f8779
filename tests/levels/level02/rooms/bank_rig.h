// Level 2's class on a stand-in package built from the level's own package needs (plus what a
// test adds), on virtual time, with a shell that writes down what the level asks of it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "kit/manifest/clip_needs.h"
#include "levels/level02/game_mc2.h"
#include "runtime/amf/value.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

class BankRig : public LevelRig {
public:
    // extra: scenes of other groups that a test needs, on top of the rooms' own
    explicit BankRig(std::span<const kit::SceneNeeds> extra = {});
    ~BankRig();

    void newGame();                                 // start → Play → instructions → "main1"
    void continueWith(const rt::amf::Value& save);  // written as the save file, then Continue
    void set(std::initializer_list<const char*> flags);
};

}  // namespace wm::test
