// Holding a loaded package against a level's needs: every gap named, one line each, in the form
// FILE: scene "zoom6": clip "puzz6/N3" missing. The package checker tool and the game (before a
// level binds an arriving package) hold packages by these same rules.
#pragma once

#include <string>
#include <vector>

#include "kit/manifest/needs.h"
#include "runtime/package/symbol.h"

namespace wm::kit {

// fileName heads every line. Empty: the package holds everything the level needs.
std::vector<std::string> checkPackage(const rt::Package& package, const Needs& needs,
                                      const std::string& fileName);

}  // namespace wm::kit
