/*
 * Fetches the more-games feed, picks the one game to advertise and writes it on the level's
 * more-games line. load_newgamefun starts the download, its completion runs processXML, and only a
 * feed that passes every check there reaches load_newgameinit, which fills the line and makes it
 * clickable. Each failure on the way warns and leaves the line untouched. At most one request is
 * tracked, in request_, where 0 means none is running.
 */
#include "kit/feed/more_games.h"

#include <charconv>

#include "kit/family/level_form.h"
#include "kit/feed/link_settings.h"
#include "kit/host/play_host.h"
#include "runtime/core/clock.h"
#include "runtime/net/browser.h"
#include "runtime/net/download.h"
#include "shell/contract/platform_services.h"

namespace wm::kit {

using rt::EventType;

namespace {

// The whole text is a decimal integer.
std::optional<long long> integer(const std::string& s) {
    long long n = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, n);
    // from_chars stops at the first character that does not fit, so "12a" converts to 12 but
    // leaves p short of end and is refused.
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return n;
}

bool isWebPage(const std::string& url) {
    std::string why;
    return !rt::checkedWebUrl(url, {}, &why).empty();
}

}  // namespace

MoreGames::~MoreGames() {
    // The handlers capture this, so a download still running must not outlive the object.
    if (downloads_ && request_) downloads_->cancel(request_);
}

void MoreGames::load_newgamefun() {
    shell::PlatformServices& p = host_.platformServices();
    const LinkSettings s = LinkSettings::from(p.settings);
    if (s.feedHost.empty()) return;  // no feed configured: the line stays as drawn
    downloads_ = &p.downloads;
    // A second call replaces the first request, so an earlier answer cannot arrive after the later
    // one.
    if (request_) p.downloads.cancel(request_);
    from_ = pageAt(s.feedHost, "/android/Game.xml");
    // a new query every time, so no cache between here and the feed answers an old one
    const std::string url = from_ + "?" + std::to_string(p.clock.nowMs());
    rt::Downloader::TextHandlers h;
    h.onComplete = [this](std::string text) {
        // Cleared first: the request is over, and neither a new load nor the destructor should
        // cancel it.
        request_ = 0;
        processXML(text);
    };
    h.onError = [this](std::string reason) {
        request_ = 0;
        host_.warn("more-games feed " + from_ + ": " + reason);
    };
    request_ = p.downloads.startText(url, std::move(h));
}

void MoreGames::processXML(const std::string& text) {
    const std::string where = from_.empty() ? std::string("more-games feed") : from_;
    rt::XmlParseResult parsed = rt::parseXml(text, where);
    if (!parsed.ok()) {
        host_.warn("more-games feed: " + parsed.error);
        return;
    }
    // The tree is kept in the member, and the element pointers taken below point into it.
    xml = std::move(parsed.root);
    const int gameId = LinkSettings::from(host_.platformServices().settings).gameId;

    const rt::XmlElement* newest = xml->child("New");
    if (!newest) {
        host_.warn(where + ": no element New");
        return;
    }
    const std::optional<long long> newId = integer(newest->attribute("id").value_or(""));
    // A feed may announce this very game as the new one, and then Old is shown instead. With
    // gameId 7, a New of id "7" leads to Old, while id "8" shows New. A missing or non-numeric id
    // counts as another game.
    const bool ours = newId && *newId == gameId;
    const rt::XmlElement* shown = ours ? xml->child("Old") : newest;
    const char* which = ours ? "Old" : "New";
    if (!shown) {
        host_.warn(where + ": no element Old");
        return;
    }
    const std::optional<std::string> title = shown->attribute("title");
    const std::optional<std::string> url = shown->attribute("url");
    if (!title || !url) {
        host_.warn(where + ": element " + which + " lacks " + (title ? "url" : "title"));
        return;
    }
    if (!isWebPage(*url)) {
        host_.warn(where + ": the url of " + which + " is not an http(s) page");
        return;
    }
    // Stored only after all checks, so a refused feed leaves the earlier heading, title and
    // address together as they were.
    isNewGame = ours ? "Latest Escape Game:" : "Today Escape Game:";
    gameTitle = *title;
    gameUrl = *url;
    load_newgameinit();
}

void MoreGames::load_newgameinit() {
    const rt::ClipPtr clip = host_.levelClip();
    if (!clip) return;
    // Levels 1, 5 and 12 have moreGamesOnCong false, so their line is not filled while the clip
    // stands at "cong".
    if (!levelForm(host_.levelNumber()).moreGamesOnCong && clip->currentLabel() == "cong") return;
    rt::ClipPtr line = host_.child("mcNewGameInfo");
    rt::ClipPtr text = line ? line->child("mcNewGameInfotxt") : nullptr;
    // The text may lie inside the line clip or be found through the host directly; without the
    // line clip the text is still set but nothing becomes clickable.
    if (!text) text = host_.child("mcNewGameInfotxt");
    if (text) text->setText(isNewGame + " " + gameTitle);
    if (line) {
        line->setButtonMode(true);
        line->addEventListener(EventType::MouseDown, "mouseDown", [this](rt::Event&) { mouseDown(); });
    }
}

void MoreGames::mouseDown() {
    if (!gameUrl.empty()) host_.platformServices().browser.open(gameUrl);
}

}  // namespace wm::kit
