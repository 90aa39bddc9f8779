// A small package for level 1's rooms and item close-ups, built in code: the kit's screens and
// bar, and the rooms' own doors, gates and text boxes, the item close-ups and the final gate.
#pragma once

#include "runtime/package/symbol.h"

namespace wm::test {

rt::PackagePtr scenesTestPackage();

}  // namespace wm::test
