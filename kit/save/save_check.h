// Checks a level save object read from its file before anything uses it. The level only ever
// writes a few shapes of value; anything else (a file edited by hand, written by another version,
// or damaged) is dropped, each with a warning naming the file and the key, so that the game never
// resumes at a label it lacks or fills the bar with items that do not exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/amf/value.h"

namespace wm::kit {

struct SaveSchema {
    std::function<bool(const std::string&)> isResumeLabel;  // a room or close view of the level
    std::function<bool(int)> isKnownPicture;                // a picture a pick-up can give
    std::function<bool(const std::string&)> isFlag;         // a progress flag of the level
    int slots = 34;
};

// Drops every bad value from obj (an object) and returns the warnings, one per dropped value:
// "QZ_pref1.conf: labelname "zoom99" is not a room or close view; dropped".
// A bad slot is replaced by an empty one; later slots holding an item already seen are emptied.
std::vector<std::string> checkSaveObject(rt::amf::Value& obj, const SaveSchema& schema,
                                         const std::string& fileName);

}  // namespace wm::kit
