/*
 * Holds two flags, initialised and logged in, and queues an event for each log-in attempt and each
 * effective log-out. init() must succeed before logIn() can.
 */
#include "runtime/services/social_service.h"

namespace wm::rt {

bool SocialService::init(const std::string& socialId, const std::string&) {
    if (!networkSupported() || socialId.empty()) return false;
    initialised_ = true;
    return true;
}

void SocialService::logIn() {
    if (!initialised_) {
        events_.raise(SocialEventKind::LogInFailed, {SocialEventKind::LogInFailed, "the service was not initialised"});
        return;
    }
    loggedIn_ = true;
    events_.raise(SocialEventKind::LoggedIn, {SocialEventKind::LoggedIn, {}});
}

void SocialService::logOut() {
    // A second log-out in a row raises nothing.
    if (!loggedIn_) return;
    loggedIn_ = false;
    events_.raise(SocialEventKind::LoggedOut, {SocialEventKind::LoggedOut, {}});
}

}  // namespace wm::rt
