// Checks that need the whole package: children name known symbols, instance names are unique on
// every frame, and nesting has no cycle, stays shallow enough and does not expand without bound.
#pragma once

#include "runtime/package/symbol.h"

namespace wm::rt::pkg {

void checkReferences(const Package& package);     // throws PackageFault
void checkInstanceNames(const Package& package);  // throws PackageFault
void checkNesting(const Package& package);        // throws PackageFault; walks without recursion

}  // namespace wm::rt::pkg
