/*
 * Throws the fault that ends a load, and checks and quotes names taken from the file.
 */
#include "runtime/package/package_fault.h"

#include <cstdio>

namespace wm::rt::pkg {

namespace {
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxQuotedBytes = 80;
}  // namespace

void fail(std::string symbol, std::string field, std::string message) {
    throw PackageFault{PackageError{{}, std::move(symbol), std::move(field), std::move(message)}};
}

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    std::size_t n = 0;
    // Unsigned, so that bytes of 0x80 and up don't turn negative and pass for control characters.
    for (unsigned char c : text) {
        // Counts input bytes, not output: 81 bytes show 80, then the dots.
        if (n++ == kMaxQuotedBytes) {
            out += "...";
            break;
        }
        // Quotes and backslashes are escaped too, keeping the end of the name clear; a tab shows
        // as \x09.
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string nameProblem(std::string_view name, bool instanceName) {
    if (name.empty()) return "is empty";
    if (name.size() > kMaxNameBytes) return "is longer than 256 bytes";
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return "holds a control character";
        if (instanceName && c == '/') return "holds '/', which separates names in clip paths";
    }
    return {};
}

}  // namespace wm::rt::pkg
