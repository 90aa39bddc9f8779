// What the shell's own package must hold before the shell can stand on it.
#pragma once

#include <string>

#include "runtime/package/symbol.h"

namespace wm::shell {

// Empty when the art will do, else one line naming the file and what is missing.
std::string shellArtProblem(const rt::Package& art);

}  // namespace wm::shell
