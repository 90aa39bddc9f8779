/*
 * Opens the games site and the share pages in the browser when their buttons are pressed. The arm
 * methods hook mouse-down listeners to the clips, and each listener calls the matching click
 * method. That method reads the settings afresh at the press, so arming works with no address set,
 * and an empty address ends in a warning instead of a page.
 */
#include "kit/feed/links.h"

#include "kit/feed/link_settings.h"
#include "kit/host/play_host.h"
#include "runtime/net/browser.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

using rt::EventType;

void Links::moregameclickfun() {
    const LinkSettings s = LinkSettings::from(host_.platformServices().settings);
    if (s.site.empty()) {
        host_.warn("no games site set (kit.games_site)");
        return;
    }
    host_.platformServices().browser.open(s.site);
}

// Each share page gets its variables form-encoded, the first one's url included.
void Links::open(const std::string& host, const char* path, const char* what,
                 std::vector<std::pair<std::string, std::string>> vars) {
    // Checked before pageAt, which would turn an empty host into a bare path such as "/share".
    if (host.empty()) {
        host_.warn(std::string("no ") + what + " set");
        return;
    }
    host_.platformServices().browser.open(pageAt(host, path), vars);
}

void Links::google_btnclickfun() {
    const LinkSettings s = LinkSettings::from(host_.platformServices().settings);
    open(s.shareHost[0], "/share", "first share page (kit.share_host1)", {{"url", host_.shellServices().Game_url()}});
}

void Links::facebook_btnclickfun() {
    const LinkSettings s = LinkSettings::from(host_.platformServices().settings);
    open(s.shareHost[1], "/sharer.php", "second share page (kit.share_host2)",
         {{"u", host_.shellServices().Game_url()}, {"t", host_.shellServices().Game_Name()}});
}

void Links::twitter_btnclickfun() {
    const LinkSettings s = LinkSettings::from(host_.platformServices().settings);
    open(s.shareHost[2], "/home", "third share page (kit.share_host3)", {{"status", host_.shellServices().Game_url()}});
}

// The listener holds this object's pointer, so the object must still exist whenever the button can
// be pressed.
void Links::armSite(const rt::ClipPtr& button) {
    if (!button) return;
    button->setButtonMode(true);
    button->addEventListener(EventType::MouseDown, "moregameclickfun", [this](rt::Event&) { moregameclickfun(); });
}

void Links::armShare(const rt::ClipPtr& parent) {
    if (!parent) return;
    struct Button {
        const char* name;
        // A pointer to member lets one loop arm all three buttons, each with its own handler.
        void (Links::*fn)();
    };
    static constexpr Button kButtons[] = {{"google_btn", &Links::google_btnclickfun},
                                          {"facebook_btn", &Links::facebook_btnclickfun},
                                          {"twitter_btn", &Links::twitter_btnclickfun}};
    for (const Button& b : kButtons) {
        rt::ClipPtr c = parent->child(b.name);
        // A screen may carry only some of the buttons; an absent one is skipped and the rest are
        // still armed.
        if (!c) continue;
        c->setButtonMode(true);
        auto fn = b.fn;
        // The listener's name is built from the clip's: "google_btn" gives "google_btnclickfun",
        // the same as the method it calls.
        c->addEventListener(EventType::MouseDown, std::string(b.name) + "clickfun",
                            [this, fn](rt::Event&) { (this->*fn)(); });
    }
}

}  // namespace wm::kit
