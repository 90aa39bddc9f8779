/*
 * Checks the two identifiers, then queues either TokenRegistered or TokenRegistrationFailed.
 * Listeners hear the outcome at a later poll(), not inside registerApp().
 */
#include "runtime/services/push_service.h"

#include <cctype>
#include <iostream>
#include <random>

namespace wm::rt {

namespace {

std::string madeUpToken() {
    static const char* hex = "0123456789abcdef";
    std::random_device rd;
    std::string t;
    // Masking with 15 keeps the low four bits, an index from 0 to 15, so the token is 64 hex
    // digits.
    for (int i = 0; i < 64; ++i) t += hex[rd() & 15];
    return t;
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool isUuidText(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The dash positions split the text into groups of 8, 4, 4, 4 and 12; either letter case
        // passes.
        if (dash ? s[i] != '-' : !isHex(s[i])) return false;
    }
    return true;
}

bool isSenderNumber(const std::string& s) {
    if (s.size() != 12) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

void PushService::registerApp(const std::string& appId, const std::string& senderId, bool) {
    if (!supported() || !notificationsAvailable()) return;
    std::string reason;
    // The else-if means that when both identifiers are malformed only the application id is
    // reported.
    if (!isUuidText(appId)) reason = "push: the application id setting is not a 36-character UUID";
    else if (!isSenderNumber(senderId)) reason = "push: the sender number setting is not 12 decimal digits";
    if (!reason.empty()) {
        if (log_) log_(reason);
        else std::cerr << reason << '\n';
        events_.raise(PushEventKind::TokenRegistrationFailed, {PushEventKind::TokenRegistrationFailed, {}, reason});
        return;
    }
    // An existing token is kept, so registering again raises TokenRegistered with the same text.
    if (token_.empty()) token_ = madeUpToken();
    events_.raise(PushEventKind::TokenRegistered, {PushEventKind::TokenRegistered, token_, {}});
}

}  // namespace wm::rt
