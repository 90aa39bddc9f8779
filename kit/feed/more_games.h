// The more-games line: at every game start the feed is asked for today's game of the maker
// (or, when today's is this one, the one before), and the line shows it and opens its page.
#pragma once

#include <optional>
#include <string>

#include "runtime/net/xml_feed.h"

namespace wm::rt {
class Downloader;
}

namespace wm::kit {

class PlayHost;

class MoreGames {
public:
    explicit MoreGames(PlayHost& host) : host_(host) {}
    ~MoreGames();  // a request still on its way is dropped
    MoreGames(const MoreGames&) = delete;
    MoreGames& operator=(const MoreGames&) = delete;

    void load_newgamefun();  // asks for the feed
    // Reads a feed that arrived; anything missing or wrong leaves the line as it is.
    void processXML(const std::string& text);
    void load_newgameinit();  // fills the line
    void mouseDown();         // opens the game's page

    std::optional<rt::XmlElement> xml;
    std::string isNewGame, gameTitle, gameUrl;

private:
    PlayHost& host_;
    std::string from_;  // the address asked, for messages
    rt::Downloader* downloads_ = nullptr;
    int request_ = 0;
};

}  // namespace wm::kit
