// The outward links of the level screens: the maker's games site and the three share pages.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::kit {

class PlayHost;

class Links {
public:
    explicit Links(PlayHost& host) : host_(host) {}

    void moregameclickfun();
    void google_btnclickfun();
    void facebook_btnclickfun();
    void twitter_btnclickfun();

    // Mouse down on a site button opens the games site.
    void armSite(const rt::ClipPtr& button);
    // Mouse down on google_btn, facebook_btn and twitter_btn, children of parent, opens their pages.
    void armShare(const rt::ClipPtr& parent);

private:
    void open(const std::string& host, const char* path, const char* what,
              std::vector<std::pair<std::string, std::string>> vars);

    PlayHost& host_;
};

}  // namespace wm::kit
