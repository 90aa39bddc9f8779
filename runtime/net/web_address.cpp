// Building the address a web page is opened at: form-encoded GET variables, scheme checks.
#include <cstdio>

#include "runtime/net/browser.h"
#include "runtime/net/url_parts.h"

namespace wm::rt {

// Works byte by byte, so a UTF-8 letter becomes one escape per byte: "a b&é" gives "a+b%26%C3%A9".
std::string formEncode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '*' || c == '-' || c == '.' || c == '_';
        if (keep) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for '%', two digits and the terminator; c is unsigned, so it never needs a
            // third digit.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string withGetVars(const std::string& address, const GetVars& vars) {
    if (vars.empty()) return address;
    size_t hash = address.find('#');
    // Without a '#', hash is npos and substr takes the whole address. The variables must go before
    // the fragment, or they would become part of it.
    std::string head = address.substr(0, hash);
    std::string fragment = hash == std::string::npos ? std::string{} : address.substr(hash);
    std::string query;
    for (const auto& [key, value] : vars) {
        if (!query.empty()) query += '&';
        query += formEncode(key) + '=' + formEncode(value);
    }
    size_t q = head.find('?');
    if (q == std::string::npos)
        head += '?';
    else if (head.back() != '?' && head.back() != '&')
        head += '&';
    return head + query + fragment;
}

std::string checkedWebUrl(const std::string& address, const GetVars& vars, std::string* why) {
    std::string scheme = url::scheme(address);
    if (scheme != "http" && scheme != "https") {
        *why = "refused to open a page that is not http or https: " +
               (scheme.empty() ? std::string("no scheme") : "'" + scheme + "'");
        return {};
    }
    // A scheme alone is not enough: "http:page" passes the test above and stops here.
    if (address.compare(scheme.size(), 3, "://") != 0 || url::host(address).empty()) {
        *why = "refused to open a web address without a host: " + address;
        return {};
    }
    if (url::hasControlBytes(address)) {
        *why = "refused to open a web address with control bytes";
        return {};
    }
    // The variables need no check of their own, since formEncode escapes control bytes.
    return withGetVars(address, vars);
}

}  // namespace wm::rt
