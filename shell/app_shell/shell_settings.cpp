#include "shell/app_shell/shell_settings.h"

#include <string>

namespace wm::shell {
namespace {

using rt::SettingKey;
using rt::SettingType;

constexpr SettingKey kKeys[] = {
    {"shell.storage_address", SettingType::String, "file://" WM_STORE_DIR "/", false,
     "package storage: QZ5/ level packages and Promo/ scenes under it (file:// or http(s))"},
    {"shell.package_ending", SettingType::String, ".json", false, "file ending of packages"},
    {"shell.walkthrough_page1", SettingType::String, "", false, "walkthrough page of level 1"},
    {"shell.comment_page1", SettingType::String, "", false, "comment page of level 1 (empty: its walkthrough page)"},
    {"shell.walkthrough_page2", SettingType::String, "", false, "walkthrough page of level 2"},
    {"shell.comment_page2", SettingType::String, "", false, "comment page of level 2 (empty: its walkthrough page)"},
    {"shell.walkthrough_page3", SettingType::String, "", false, "walkthrough page of level 3"},
    {"shell.comment_page3", SettingType::String, "", false, "comment page of level 3 (empty: its walkthrough page)"},
    {"shell.walkthrough_page4", SettingType::String, "", false, "walkthrough page of level 4"},
    {"shell.comment_page4", SettingType::String, "", false, "comment page of level 4 (empty: its walkthrough page)"},
    {"shell.walkthrough_page5", SettingType::String, "", false, "walkthrough page of level 5"},
    {"shell.comment_page5", SettingType::String, "", false, "comment page of level 5 (empty: its walkthrough page)"},
    {"shell.walkthrough_page6", SettingType::String, "", false, "walkthrough page of level 6"},
    {"shell.comment_page6", SettingType::String, "", false, "comment page of level 6 (empty: its walkthrough page)"},
    {"shell.walkthrough_page7", SettingType::String, "", false, "walkthrough page of level 7"},
    {"shell.comment_page7", SettingType::String, "", false, "comment page of level 7 (empty: its walkthrough page)"},
    {"shell.walkthrough_page8", SettingType::String, "", false, "walkthrough page of level 8"},
    {"shell.comment_page8", SettingType::String, "", false, "comment page of level 8 (empty: its walkthrough page)"},
    {"shell.walkthrough_page9", SettingType::String, "", false, "walkthrough page of level 9"},
    {"shell.comment_page9", SettingType::String, "", false, "comment page of level 9 (empty: its walkthrough page)"},
    {"shell.walkthrough_page10", SettingType::String, "", false, "walkthrough page of level 10"},
    {"shell.comment_page10", SettingType::String, "", false, "comment page of level 10 (empty: its walkthrough page)"},
    {"shell.walkthrough_page11", SettingType::String, "", false, "walkthrough page of level 11"},
    {"shell.comment_page11", SettingType::String, "", false, "comment page of level 11 (empty: its walkthrough page)"},
    {"shell.walkthrough_page12", SettingType::String, "", false, "walkthrough page of level 12"},
    {"shell.comment_page12", SettingType::String, "", false, "comment page of level 12 (empty: its walkthrough page)"},
    {"shell.store_page", SettingType::String, "", false, "the app's page in the store"},
    {"shell.rating_page", SettingType::String, "", false, "the store's rating page of the app"},
    {"shell.push_app_id", SettingType::String, "", true, "push service application id (UUID)"},
    {"shell.push_sender", SettingType::String, "", true, "push service sender number (12 digits)"},
    {"shell.social_app_id", SettingType::String, "", true, "the maker's id on the social network"},
    {"shell.share_url", SettingType::String, "", false, "page address the share buttons send"},
    {"shell.share_name", SettingType::String, "", false, "page title the share buttons send"},
    {"shell.idle_seconds", SettingType::Double, "40", false, "seconds without input before the pause (0: never)", 0, 3600},
};

}  // namespace

std::span<const rt::SettingKey> shellSettingKeys() { return kKeys; }

ShellAddresses ShellAddresses::from(const rt::Settings& s) {
    ShellAddresses a;
    a.storage = s.get<std::string>("shell.storage_address");
    if (!a.storage.empty() && a.storage.back() != '/') a.storage += '/';
    a.packageEnding = s.get<std::string>("shell.package_ending");
    for (int n = 1; n <= 12; ++n) {
        a.walkthrough[n] = s.get<std::string>("shell.walkthrough_page" + std::to_string(n));
        a.comment[n] = s.get<std::string>("shell.comment_page" + std::to_string(n));
        if (a.comment[n].empty()) a.comment[n] = a.walkthrough[n];
    }
    a.storePage = s.get<std::string>("shell.store_page");
    a.ratingPage = s.get<std::string>("shell.rating_page");
    a.pushAppId = s.get<std::string>("shell.push_app_id");
    a.pushSender = s.get<std::string>("shell.push_sender");
    a.socialAppId = s.get<std::string>("shell.social_app_id");
    a.shareUrl = s.get<std::string>("shell.share_url");
    a.shareName = s.get<std::string>("shell.share_name");
    a.idleSeconds = s.get<double>("shell.idle_seconds");
    return a;
}

}  // namespace wm::shell
