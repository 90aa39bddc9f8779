// A saved game to continue from, ten seconds into the level: resume point, the items in the bar
// (slots 1 on) and flags.
#pragma once

#include <initializer_list>
#include <string>

#include "runtime/amf/value.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

inline rt::amf::Value savedGame(const char* at, std::initializer_list<int> items,
                                std::initializer_list<const char*> flags = {}) {
    rt::amf::Value v = savedGame(std::string(at), {flags.begin(), flags.end()}, items);
    v.set("timeCount", 10);
    return v;
}

}  // namespace wm::test
