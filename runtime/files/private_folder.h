// The app's private folder: the one place save files live.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wm::rt::files {

class PrivateFolder {
public:
    // Creates the folder (and its parents) when missing; a folder it creates is mode 0700.
    // Never throws: a folder that cannot be made leaves ok() false and problem() saying why.
    explicit PrivateFolder(std::filesystem::path path);

    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, else ./<app>-data.
    static std::filesystem::path defaultPath(std::string_view appName = "wickmoor");

    const std::filesystem::path& path() const { return path_; }
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    // True for a plain file name that stays inside the folder: not empty, not "." or "..",
    // no '/', no NUL, no "..", not absolute.
    static bool isPlainName(std::string_view name);

private:
    std::filesystem::path path_;
    std::string problem_;
};

}  // namespace wm::rt::files
