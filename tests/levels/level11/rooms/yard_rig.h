// Level 11's class on a stand-in package built from the level's own package needs, on virtual
// time; a warning the level logs fails the test.
#pragma once

#include <initializer_list>
#include <string>

#include "levels/level11/game_mc11.h"
#include "runtime/amf/value.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

class YardRig : public LevelRig {
public:
    YardRig();
    ~YardRig();

    void continueAt(const char* at, std::initializer_list<int> items, std::initializer_list<const char*> flags = {});
    void drag(int picture, const std::string& onto);  // from its slot, let go over onto's centre
};

}  // namespace wm::test
