/*
 * Prepares the folder that save files live in and decides which names may be joined to it. The
 * constructor does all the disk work and leaves the reason for a failure in problem_, which
 * SaveFile copies and then refuses to read or write. The path and name helpers are static and
 * create nothing.
 */
#include "runtime/files/private_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace wm::rt::files {

namespace fs = std::filesystem;

PrivateFolder::PrivateFolder(fs::path path) : path_(std::move(path)) {
    if (path_.empty()) {
        problem_ = "no private folder is set";
        return;
    }
    std::error_code ec;
    // An existing folder is taken as it is, its mode untouched. A failed lookup counts as absent,
    // so the creation steps below report the error.
    if (fs::exists(path_, ec)) {
        if (!fs::is_directory(path_, ec))
            problem_ = "private folder " + path_.string() + " exists but is not a folder";
        return;
    }
    // A bare relative name such as "saves" has an empty parent, so there is nothing to create
    // first.
    if (path_.has_parent_path()) {
        fs::create_directories(path_.parent_path(), ec);
        if (ec) {
            problem_ = "cannot create " + path_.parent_path().string() + ": " + ec.message();
            return;
        }
    }
    // Only the player's own account may read the saves.
    if (::mkdir(path_.c_str(), 0700) != 0 && errno != EEXIST) {
        problem_ = "cannot create private folder " + path_.string() + ": " + std::strerror(errno);
        return;
    }
    ::chmod(path_.c_str(), 0700);
}

fs::path PrivateFolder::defaultPath(std::string_view appName) {
    const std::string app(appName);
    // A relative or empty XDG_DATA_HOME is ignored and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / app;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / app;
    std::error_code ec;
    return fs::current_path(ec) / (app + "-data");
}

bool PrivateFolder::isPlainName(std::string_view name) {
    // Refusing '/' also rules out absolute names, which path joining would let replace the folder.
    // ".." is refused anywhere, so "a..b" fails while ".a" passes.
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace wm::rt::files
