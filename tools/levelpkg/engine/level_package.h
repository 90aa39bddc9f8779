// A level's stand-in package, built and then proved: the text is handed out only once the
// loader takes it and the checker finds no gap in it.
#pragma once

#include <string>
#include <vector>

#include "kit/manifest/needs.h"

namespace wm::tools {

struct BuiltPackage {
    std::string json;                 // empty when faults is not
    std::vector<std::string> faults;  // one line each
};

// fileName: the name the package will have, for messages.
BuiltPackage buildLevelPackage(const kit::Needs& needs, const std::string& fileName);

}  // namespace wm::tools
