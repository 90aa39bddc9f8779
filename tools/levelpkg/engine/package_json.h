// Writing a package as the JSON file the loader reads (docs/package-format.md). Keys come in a
// fixed order and defaults are left out, so the same package always gives the same bytes.
#pragma once

#include <string>

#include "runtime/package/symbol.h"

namespace wm::tools {

std::string packageJson(const rt::Package& package);

}  // namespace wm::tools
