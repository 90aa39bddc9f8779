// The addresses the level screens link to and the game's own catalogue number: settings, with
// their defaults here. Nothing is linked to or fetched while an address is empty.
#pragma once

#include <array>
#include <span>
#include <string>

#include "runtime/settings/settings.h"

namespace wm::kit {

// The keys the kit reads; the app declares them with its own.
std::span<const rt::SettingKey> kitSettingKeys();

struct LinkSettings {
    std::string site;                    // the maker's games site
    std::array<std::string, 3> shareHost;  // "/share", "/sharer.php" and "/home" are asked of them
    std::string feedHost;                // the more-games feed is its "/android/Game.xml"
    int gameId = 0;                      // GAME_ID: this game in the maker's catalogue

    // A key the table lacks takes its default.
    static LinkSettings from(const rt::Settings& settings);
};

// host + path, with one slash between them.
std::string pageAt(const std::string& host, const char* path);

}  // namespace wm::kit
