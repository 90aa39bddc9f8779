// The shell's settings: every address and identifier it uses, with their defaults, and the values
// read from a settings table.
#pragma once

#include <array>
#include <span>
#include <string>

#include "runtime/settings/settings.h"

namespace wm::shell {

// The keys the shell reads; the app declares them with its own.
std::span<const rt::SettingKey> shellSettingKeys();

struct ShellAddresses {
    std::string storage;        // package storage address, ending in "/"
    std::string packageEnding;  // file ending of level and scene packages
    std::array<std::string, 13> walkthrough;  // entry 0 empty
    std::array<std::string, 13> comment;      // entry 0 empty; an empty entry means the walkthrough's
    std::string storePage;      // the app's page in the store
    std::string ratingPage;     // the store's rating page of the app
    std::string pushAppId;      // 36-character UUID
    std::string pushSender;     // 12 decimal digits
    std::string socialAppId;
    std::string shareUrl, shareName;
    double idleSeconds = 40;

    static ShellAddresses from(const rt::Settings& settings);
};

}  // namespace wm::shell
