// A saved game to continue from: resume point and the items in the bar, slots 1 on.
#pragma once

#include <initializer_list>
#include <string>

#include "runtime/amf/value.h"

namespace wm::test {

inline rt::amf::Value savedGame(const char* at, std::initializer_list<int> items,
                                std::initializer_list<const char*> flags = {}) {
    rt::amf::Value v = rt::amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", at);
    v.set("timeCount", 10);
    int k = 0;
    for (int n : items) {
        rt::amf::Value slot = rt::amf::Value::array();
        slot.push(true);
        slot.push(true);
        slot.push(n);
        slot.push("i" + std::to_string(n));
        v.set("inven" + std::to_string(++k), slot);
    }
    for (const char* f : flags) v.set(f, true);
    return v;
}

}  // namespace wm::test
