/*
 * Asks the generator for a package that meets the needs and moves it into shared ownership,
 * failing the test once per reported fault but still returning the package.
 */
#include "tests/support/level_rig/generated_package.h"

#include <gtest/gtest.h>

#include <memory>

#include "tools/levelpkg/engine/generate.h"

namespace wm::test {

rt::PackagePtr generatedPackage(const kit::Needs& needs, const std::string& file) {
    tools::Generated made = tools::generatePackage(needs);
    for (const std::string& f : made.faults) ADD_FAILURE() << f;
    auto pkg = std::make_shared<rt::Package>(std::move(made.package));
    if (!file.empty()) pkg->file = file;
    return pkg;
}

}  // namespace wm::test
