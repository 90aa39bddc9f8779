// The application's lifecycle: idle after a quiet spell, deactivation (focus lost), exit.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace wm::rt {

class Lifecycle {
public:
    using Handler = std::function<void()>;

    // Seconds without pointer input before the idle event; 0 or less turns idle off (the default
    // until the game sets its threshold).
    void setIdleThreshold(double seconds);
    double idleThreshold() const { return idleSeconds_; }

    // Any pointer input: restarts the quiet spell and re-arms the idle event.
    void noteInput(int64_t nowMs);
    // Called each tick: raises the idle event once per quiet spell.
    void check(int64_t nowMs);
    bool idle() const { return idleRaised_; }

    // Window focus lost or a script's command: raises the deactivation event at once.
    void deactivate();

    // The first request raises the exit event; the loop stops at the end of its tick.
    void requestExit();
    bool exitRequested() const { return exitRequested_; }

    // Listeners run in the order added and live as long as the lifecycle (the app's lifetime).
    void onIdle(Handler fn) { idleHandlers_.push_back(std::move(fn)); }
    void onDeactivate(Handler fn) { deactivateHandlers_.push_back(std::move(fn)); }
    void onExit(Handler fn) { exitHandlers_.push_back(std::move(fn)); }

private:
    static void raise(const std::vector<Handler>& handlers);

    double idleSeconds_ = 0;
    int64_t lastInputMs_ = 0;
    bool idleRaised_ = false;
    bool exitRequested_ = false;
    std::vector<Handler> idleHandlers_, deactivateHandlers_, exitHandlers_;
};

}  // namespace wm::rt
