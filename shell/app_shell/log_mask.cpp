#include "shell/app_shell/log_mask.h"

namespace wm::shell {

std::string maskUserInfo(std::string_view line) {
    std::string out;
    size_t from = 0;
    for (size_t scheme; (scheme = line.find("://", from)) != std::string_view::npos;) {
        const size_t start = scheme + 3;
        // The authority ends where the path, query or fragment starts, or where the address does.
        size_t end = line.find_first_of("/?# \t\r\n\"'<>", start);
        if (end == std::string_view::npos) end = line.size();
        const size_t at = line.rfind('@', end == 0 ? 0 : end - 1);
        out.append(line.substr(from, start - from));
        if (at != std::string_view::npos && at >= start && at < end) {
            out += "***";
            out.append(line.substr(at, end - at));
        } else {
            out.append(line.substr(start, end - start));
        }
        from = end;
    }
    out.append(line.substr(from));
    return out;
}

}  // namespace wm::shell
