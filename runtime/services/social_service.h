// The social network service, as a local stand-in: initialised once with the maker's application
// id on that network (never logged); log-in and log-out raise their events.
#pragma once

#include <string>

#include "runtime/services/service_events.h"

namespace wm::rt {

enum class SocialEventKind { LoggedIn, LoggedOut, LogInCancelled, LogInFailed };

struct SocialEvent {
    SocialEventKind kind;
    std::string reason;  // LogInFailed
};

class SocialService {
public:
    struct Device {
        bool supported = true;         // the service exists
        bool networkSupported = true;  // its network is usable on this device
    };
    SocialService() = default;
    explicit SocialService(Device device) : device_(device) {}

    bool supported() const { return device_.supported; }
    bool networkSupported() const { return device_.supported && device_.networkSupported; }

    // False, and not initialised, when the network is unsupported or the id is empty.
    bool init(const std::string& socialId, const std::string& extra = {});
    bool initialised() const { return initialised_; }

    void logIn();   // LoggedIn once initialised, else LogInFailed
    void logOut();  // LoggedOut when logged in
    bool loggedIn() const { return loggedIn_; }

    void on(SocialEventKind kind, ServiceEvents<SocialEventKind, SocialEvent>::Handler fn) {
        events_.on(kind, std::move(fn));
    }
    void poll() { events_.poll(); }

private:
    Device device_;
    bool initialised_ = false, loggedIn_ = false;
    ServiceEvents<SocialEventKind, SocialEvent> events_;
};

}  // namespace wm::rt
