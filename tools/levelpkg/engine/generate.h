// Building a level's stand-in package from its needs: the level clip with one frame per label,
// every scene's clips laid out on its frame, the classes and the sounds. Same needs, same package.
#pragma once

#include <string>
#include <vector>

#include "kit/manifest/needs.h"
#include "runtime/package/symbol.h"

namespace wm::tools {

// The level clip's visible area in the shell: the stage less the 60 pixels above it.
inline constexpr double kPlayWidth = 800, kPlayHeight = 420;

struct Generated {
    rt::Package package;              // meaningful only when faults is empty
    std::vector<std::string> faults;  // why the needs cannot be built, one line each
};

Generated generatePackage(const kit::Needs& needs);

}  // namespace wm::tools
