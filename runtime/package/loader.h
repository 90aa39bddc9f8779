// Reading a package file: parse, validate, and either hand back the whole package or refuse it
// whole with an error naming the file, the symbol and the field. The format is in
// docs/package-format.md.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/package/symbol.h"

namespace wm::rt {

struct PackageError {
    std::string file;     // as given to the loader
    std::string symbol;   // symbol or sound name; empty for top-level faults
    std::string field;    // e.g. "children[2].symbol"; empty when the fault is not one field's
    std::string message;
    std::string what() const;  // one line: file: symbol "S", field "F": message
};

// Exactly one of package and error is meaningful: ok() tells which.
struct PackageResult {
    PackagePtr package;
    PackageError error;
    bool ok() const { return package != nullptr; }
    explicit operator bool() const { return ok(); }
};

// Limits a package must keep; anything past them is refused, not truncated.
inline constexpr std::size_t kMaxPackageBytes = 64u * 1024 * 1024;
inline constexpr int kMaxFrames = 100000;
inline constexpr int kMaxNestingDepth = 100;        // root counts as level 1
// Clips one symbol builds to with every frame's children made: what a phone can hold at once.
inline constexpr long long kMaxInstances = 100000;
inline constexpr double kDefaultShapeSize = 40;     // box given to symbols with nothing to draw

PackageResult loadPackageFile(const std::filesystem::path& path);
PackageResult loadPackageText(std::string_view json, std::string fileNameForMessages);

}  // namespace wm::rt
