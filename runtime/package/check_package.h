// Checks that need the whole package: children name known symbols, instance names are unique on
// every frame, and nesting has no cycle, stays shallow enough and does not expand without bound.
#pragma once

#include <vector>

#include "runtime/package/symbol.h"

namespace wm::rt::pkg {

// The package's symbols in file order: the order faults are looked for in, so the first one
// reported is the first in the file.
using SymbolOrder = std::vector<const SymbolDesc*>;

void checkReferences(const Package& package, const SymbolOrder& order);     // throws PackageFault
void checkInstanceNames(const SymbolOrder& order);                          // throws PackageFault
void checkNesting(const Package& package, const SymbolOrder& order);  // throws; no recursion

}  // namespace wm::rt::pkg
