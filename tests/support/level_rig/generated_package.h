// A stand-in package made by the generator from a level's needs, so that a test plays on what the
// needs promise. A need the generator cannot build fails the test.
#pragma once

#include <string>

#include "kit/manifest/needs.h"
#include "runtime/package/symbol.h"

namespace wm::test {

rt::PackagePtr generatedPackage(const kit::Needs& needs, const std::string& file = {});

}  // namespace wm::test
