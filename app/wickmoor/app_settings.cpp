/*
 * Gathers one flat list of setting keys from the app's own table, the shell and, when levels are
 * built in, the kit and the levels. main builds its Settings object from the result, so a key must
 * be in one of these sources to be part of that table.
 */
#include "app/wickmoor/app_settings.h"

#include "shell/app_shell/shell_settings.h"
#if HAVE_WM_LEVELS
#include "kit/feed/link_settings.h"
#include "levels/all_levels.h"
#endif

namespace wm::app {
namespace {

using rt::SettingKey;
using rt::SettingType;

// Defaults are written as text whatever the type, so an Int default must itself be a number within
// the range given after its description. WM_ASSETS_DIR is a macro that the build has to define.
constexpr SettingKey kAppKeys[] = {
    {"app.data_folder", SettingType::String, "", false,
     "the private folder for save files (empty: the user's data folder)"},
    {"app.assets_folder", SettingType::String, WM_ASSETS_DIR, false, "where the shell's own package lies"},
    {"app.stage_width", SettingType::Int, "800", false, "design width of the stage", 1, 16384},
    {"app.stage_height", SettingType::Int, "480", false, "design height of the stage", 1, 16384},
    {"app.frame_rate", SettingType::Int, "24", false, "frames per second", 1, 240},
    {"app.browser_command", SettingType::String, "xdg-open", false,
     "program that opens a web page; the address is its one argument"},
    {"app.download_stall_seconds", SettingType::Int, "30", false, "a download that sends nothing this long fails"},
    {"app.version", SettingType::String, "1.0", false, "version text the rating prompt remembers"},
};

}  // namespace

std::vector<rt::SettingKey> allSettingKeys() {
    std::vector<SettingKey> keys(std::begin(kAppKeys), std::end(kAppKeys));
    for (const auto& k : shell::shellSettingKeys()) keys.push_back(k);
#if HAVE_WM_LEVELS
    for (const auto& k : kit::kitSettingKeys()) keys.push_back(k);
    for (const auto& k : levels::levelSettingKeys()) keys.push_back(k);
#endif
    return keys;
}

}  // namespace wm::app
