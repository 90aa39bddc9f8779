// Small helpers for writing test packages as JSON text.
#pragma once

#include <string>

namespace wm::rt::test {

// A whole package around the given "symbols" object body, rooted at "Main".
inline std::string packageWith(const std::string& symbols, const std::string& sounds = "{}") {
    return R"({"format": "wickmoor-package", "version": 1, "root": "Main", "symbols": {)" +
           symbols + R"(}, "sounds": )" + sounds + "}";
}

}  // namespace wm::rt::test
