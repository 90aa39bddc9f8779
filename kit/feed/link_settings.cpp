/*
 * Declares the settings keys for the outward links and turns a settings table into a LinkSettings,
 * key by key with a default for each one absent. It also joins a host and a path into a page
 * address.
 */
#include "kit/feed/link_settings.h"

#include <charconv>

namespace wm::kit {

namespace {

using rt::SettingKey;
using rt::SettingType;

// LinkSettings::from picks these by index, so a key inserted or moved here means changing the
// indexes there.
constexpr SettingKey kKeys[] = {
    {"kit.games_site", SettingType::String, "", false, "the maker's games site (start and play screens)"},
    {"kit.share_host1", SettingType::String, "", false, "first share page's host; \"/share?url=\" is asked of it"},
    {"kit.share_host2", SettingType::String, "", false, "second share page's host; \"/sharer.php?u=&t=\" is asked of it"},
    {"kit.share_host3", SettingType::String, "", false, "third share page's host; \"/home?status=\" is asked of it"},
    {"kit.more_games_host", SettingType::String, "", false, "host of the more-games feed \"/android/Game.xml\""},
    {"kit.game_id", SettingType::Int, "0", false, "this game's number in the maker's catalogue"},
};

std::string text(const rt::Settings& s, const SettingKey& k) {
    return s.has(k.key) ? s.get<std::string>(k.key) : std::string(k.defaultText);
}

// The default is kept as text like the others and parsed here; n starts at 0 for a text without a
// leading number.
int number(const rt::Settings& s, const SettingKey& k) {
    if (s.has(k.key)) return s.get<int>(k.key);
    int n = 0;
    std::from_chars(k.defaultText, k.defaultText + std::char_traits<char>::length(k.defaultText), n);
    return n;
}

}  // namespace

std::span<const rt::SettingKey> kitSettingKeys() { return kKeys; }

LinkSettings LinkSettings::from(const rt::Settings& s) {
    LinkSettings l;
    l.site = text(s, kKeys[0]);
    // The share hosts are entries 1 to 3, so shareHost[2] comes from kKeys[3].
    for (int i = 0; i < 3; ++i) l.shareHost[i] = text(s, kKeys[1 + i]);
    l.feedHost = text(s, kKeys[4]);
    l.gameId = number(s, kKeys[5]);
    return l;
}

std::string pageAt(const std::string& host, const char* path) {
    // Strips all trailing slashes, since path brings its own: a host ending in "//" joined with
    // "/share" keeps just one.
    std::string h = host;
    while (!h.empty() && h.back() == '/') h.pop_back();
    return h + path;
}

}  // namespace wm::kit
