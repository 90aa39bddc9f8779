/*
 * Joins a reference to a base address by plain text rules; "." and ".." segments are not resolved.
 */
#include <string>

#include "runtime/net/download.h"
#include "runtime/net/url_parts.h"

namespace wm::rt {

std::string joinUrl(const std::string& base, const std::string& relative) {
    if (!url::scheme(relative).empty() && relative.find("://") != std::string::npos) return relative;
    std::string stem = base.substr(0, base.find_first_of("?#"));
    if (!relative.empty() && relative.front() == '/') {
        // Root-relative: keep only scheme and host of the base.
        size_t afterScheme = stem.find("://");
        if (afterScheme == std::string::npos) return relative;
        size_t pathStart = stem.find('/', afterScheme + 3);
        return stem.substr(0, pathStart) + relative;
    }
    if (!stem.empty() && stem.back() != '/') stem += '/';
    return stem + relative;
}

}  // namespace wm::rt
