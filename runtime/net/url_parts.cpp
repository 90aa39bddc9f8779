/*
 * Splits addresses into the pieces the downloads need, by text alone and without any lookup. The
 * functions keep no state; filePath builds on scheme and percentDecode and gives its reason for a
 * refusal through why.
 */
#include "runtime/net/url_parts.h"

#include <cctype>

namespace wm::rt::url {

std::string scheme(std::string_view address) {
    size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string s;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(address[i]);
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        s += static_cast<char>(std::tolower(c));
    }
    return s;
}

std::string host(std::string_view address) {
    size_t start = address.find("://");
    if (start == std::string_view::npos) return {};
    start += 3;
    size_t end = address.find_first_of("/?#", start);
    std::string_view authority = address.substr(start, end == std::string_view::npos ? end : end - start);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // An IPv6 host has colons of its own, so it is cut at the bracket and keeps both: "[::1]:80"
    // gives "[::1]".
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string{} : std::string(authority.substr(0, close + 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

// A '+' stays a plus. On false, out holds the part decoded so far.
bool percentDecode(std::string_view text, std::string* out) {
    out->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            *out += text[i];
            continue;
        }
        // The digit checks also keep stoi below from throwing.
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return false;
        *out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return true;
}

std::string filePath(std::string_view address, std::string* why) {
    if (scheme(address) != "file" || address.substr(4, 3) != "://") {
        *why = "not a file:// address";
        return {};
    }
    std::string_view rest = address.substr(7);
    rest = rest.substr(0, rest.find_first_of("?#"));
    size_t slash = rest.find('/');
    std::string_view hostPart = rest.substr(0, slash);
    if (!hostPart.empty() && hostPart != "localhost") {
        *why = "file:// address names another host";
        return {};
    }
    if (slash == std::string_view::npos) {
        *why = "file:// address without a path";
        return {};
    }
    std::string path;
    if (!percentDecode(rest.substr(slash), &path)) {
        *why = "broken %-escape in file:// address";
        return {};
    }
    // Tested after decoding, since "%00" only becomes a NUL there, and C file calls would end the
    // path at it.
    if (path.find('\0') != std::string::npos) {
        *why = "NUL byte in file:// address";
        return {};
    }
    return path;
}

bool hasControlBytes(std::string_view text) {
    // Read as unsigned, so UTF-8 bytes from 0x80 up are not negative and pass.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace wm::rt::url
