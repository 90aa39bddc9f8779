// Push notifications, as a local stand-in: registration checks the identifiers' form and raises
// TokenRegistered with a made-up token, or TokenRegistrationFailed saying which setting is wrong.
// Identifiers and tokens are never logged.
#pragma once

#include <functional>
#include <string>

#include "runtime/services/service_events.h"

namespace wm::rt {

enum class PushEventKind {
    AlertDismissed,
    ForegroundNotification,   // received while the app is in front
    ResumedFromNotification,  // the app was brought back by one
    TokenRegistered,
    TokenRegistrationFailed,
};

struct PushEvent {
    PushEventKind kind;
    std::string token;    // TokenRegistered
    std::string reason;   // TokenRegistrationFailed: which setting, never its value
};

class PushService {
public:
    struct Device {
        bool supported = true;
        bool notificationsAvailable = true;
    };
    using LogFn = std::function<void(const std::string& message)>;

    // log hears why a registration failed (stderr when empty); never an identifier or a token.
    PushService() = default;
    explicit PushService(Device device, LogFn log = {}) : device_(device), log_(std::move(log)) {}

    bool supported() const { return device_.supported; }
    bool notificationsAvailable() const { return device_.notificationsAvailable; }

    // appId: a 36-character UUID; senderId: 12 decimal digits. The flag is passed through as the
    // platform's own affair. Does nothing on an unsupported device.
    void registerApp(const std::string& appId, const std::string& senderId, bool flag = true);
    bool registered() const { return !token_.empty(); }
    const std::string& token() const { return token_; }

    void on(PushEventKind kind, ServiceEvents<PushEventKind, PushEvent>::Handler fn) {
        events_.on(kind, std::move(fn));
    }
    void poll() { events_.poll(); }

private:
    Device device_;
    LogFn log_;
    std::string token_;
    ServiceEvents<PushEventKind, PushEvent> events_;
};

// The form checks registration makes, for settings validation elsewhere.
bool isUuidText(const std::string& s);
bool isSenderNumber(const std::string& s);

}  // namespace wm::rt
