// How the loader's stages report a fault: one exception carrying the error, caught at the entry
// points in loader.cpp, so each check can stop the whole load at the point it finds the fault.
#pragma once

#include <string>
#include <string_view>

#include "runtime/package/loader.h"

namespace wm::rt::pkg {

struct PackageFault {
    PackageError error;  // file is filled in by the entry point
};

// Thrown by a reader that meets a key twice in one object; the loader then walks the document to
// name the first such key by its path (JsonDocument::refuseDuplicateKeys).
struct DuplicateKeySeen {};

[[noreturn]] void fail(std::string symbol, std::string field, std::string message);

// A name or text from the file, quoted and made safe to print (control bytes escaped, long ones cut).
std::string inQuotes(std::string_view text);

// Names are 1..256 bytes without control characters; instance names also may not hold '/'.
// Returns an empty string when fine, else what is wrong.
std::string nameProblem(std::string_view name, bool instanceName);

}  // namespace wm::rt::pkg
