// Level 1's stand-in package as the generator makes it from the close views' own package needs
// (with the kit's screens and bar), so the tests play on what the needs promise: a clip that a
// handler fetches but the needs forget makes a test fail.
#pragma once

#include "runtime/package/symbol.h"

namespace wm::levels::level01::test {

// Every label of level 1; the clips of "zoom1" to "zoom33", and in room "main2" copies of the
// board and the candy box as the room view shows them. A need that cannot be built is a test
// failure.
rt::PackagePtr viewsPackage();

}  // namespace wm::levels::level01::test
