/*
 * Repairs a loaded save object in place, key by key, and collects one warning for each change. The
 * label, the time and the flags are erased when bad, while a bad slot keeps its key and gets an
 * empty array. badSlot judges one slot at a time, and its calls share one set of the pictures met
 * so far. Keys that are neither named here nor flags of the schema stay untouched.
 */
#include "kit/save/save_check.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <set>

namespace wm::kit {

namespace amf = rt::amf;

namespace {

// A whole number in [lo, hi], written as an AMF integer or (past 29 bits) as a double.
bool wholeIn(const amf::Value& v, double lo, double hi, int64_t* out) {
    if (!v.isNumber()) return false;
    const double d = v.asNumber();
    // The range test comes before the cast, because converting a double that int64_t cannot hold
    // is undefined; NaN and infinities are refused first. 3.0 passes, 3.5 fails since its floor is
    // 3.
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return false;
    *out = static_cast<int64_t>(d);
    return true;
}

std::string shown(const amf::Value& v) {
    // The cut at 40 bytes keeps a long string in a damaged file from filling the warning.
    if (v.isString()) return "\"" + v.asString().substr(0, 40) + "\"";
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isNumber()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v.asNumber());
        return buf;
    }
    return std::string("a value of type ") + amf::typeName(v.type());
}

// Why slot value v is not one the level writes, or "" when it is.
std::string badSlot(const amf::Value& v, const SaveSchema& schema, std::set<int>& seen) {
    if (!v.isArray()) return "is " + shown(v) + ", not a list";
    // An empty array is a vacant slot: it is valid and claims no picture.
    if (v.size() == 0) return {};
    if (v.size() < 4) return "has " + std::to_string(v.size()) + " elements, not 4";
    const amf::Value placed = v.at(0), visible = v.at(1), picture = v.at(2), id = v.at(3);
    if (!placed.isBool() || !placed.asBool()) return "is not marked placed";
    if (!visible.isBool() || !visible.asBool()) return "is not marked visible";
    int64_t n = 0;
    if (!wholeIn(picture, 1, 1e6, &n) || !schema.isKnownPicture(static_cast<int>(n)))
        return "holds " + shown(picture) + ", not a picture of this level";
    // Picture and id must agree: picture 7 goes only with the id "i7".
    if (!id.isString() || id.asString() != "i" + std::to_string(n))
        return "holds picture " + std::to_string(n) + " with id " + shown(id);
    // The picture is claimed only after the other tests pass, so a slot refused earlier does not
    // block a good one later.
    if (!seen.insert(static_cast<int>(n)).second)
        return "holds picture " + std::to_string(n) + " a second time";
    return {};
}

}  // namespace

std::vector<std::string> checkSaveObject(amf::Value& obj, const SaveSchema& schema,
                                         const std::string& fileName) {
    std::vector<std::string> warnings;
    if (!obj.isObject()) return warnings;
    // Callers build why before the call, so it can still describe the value that is erased here.
    auto drop = [&](const std::string& key, const std::string& why) {
        warnings.push_back(fileName + ": " + key + " " + why + "; dropped");
        obj.erase(key);
    };

    if (obj.has("saved") && !obj.get("saved").isString()) drop("saved", "is " + shown(obj.get("saved")));

    if (obj.has("labelname")) {
        const amf::Value v = obj.get("labelname");
        if (!v.isString())
            drop("labelname", "is " + shown(v) + ", not a label");
        else if (!schema.isResumeLabel(v.asString()))
            drop("labelname", shown(v) + " is not a room or close view");
    }

    if (obj.has("timeCount")) {
        const amf::Value v = obj.get("timeCount");
        int64_t t = 0;
        // The upper bound matters later, when sharedfun casts the time to int.
        if (!wholeIn(v, 0, INT32_MAX, &t)) drop("timeCount", "is " + shown(v) + ", not a whole number of seconds");
    }

    std::set<int> seen;
    // Ascending order decides which duplicate survives: with picture 7 in slots 3 and 5, slot 3
    // keeps it and slot 5 is emptied.
    for (int k = 1; k <= schema.slots; ++k) {
        const std::string key = "inven" + std::to_string(k);
        if (!obj.has(key)) continue;
        const std::string why = badSlot(obj.get(key), schema, seen);
        if (why.empty()) continue;
        warnings.push_back(fileName + ": " + key + " " + why + "; slot emptied");
        obj.set(key, amf::Value::array());
    }

    for (const std::string& key : obj.keys()) {
        if (!schema.isFlag(key)) continue;
        const amf::Value v = obj.get(key);
        if (!v.isBool()) drop(key, "is " + shown(v) + ", not true or false");
    }
    return warnings;
}

}  // namespace wm::kit
