// What a level may ask of the shell. The level class object is a child of the shell, so the shell
// is its parent and its root; this interface is that root as the level sees it. Every level calls
// the same operations with the same meaning.
#pragma once

#include <functional>
#include <string>

namespace wm::shell {

struct PlatformServices;

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // A puzzle's skip button: runs action at once, before returning; key (the puzzle's solved
    // flag) is accepted and has no further effect.
    virtual void skipcallfunction(const std::function<void()>& action, const std::string& key) = 0;

    // Home: removes the level on screen, but only when its clip state's removegame was set first.
    virtual void rootcallfunction() = 0;

    // The in-game menu's episode list button: pauses the level as on idle, then opens the list.
    virtual void promocallfunction() = 0;

    // Set by a level's escape step just before promointrolistfun(): the next scene request is the
    // ending scene. The shell clears it when that scene ends, is skipped or fails.
    virtual bool promo_finishload() const = 0;
    virtual void setPromo_finishload(bool on) = 0;

    // Starts the scene download the first set flag asks for; a level calls it with no event.
    // Returns at once.
    virtual void promointrolistfun() = 0;

    // The congratulation screen's three calls, in this order.
    virtual void gamecompletefunction() = 0;  // no effect
    virtual void levelComplete() = 0;         // "Level N complete" into txtInfo
    virtual void checkRFun() = 0;             // rating prompt unless this version was rated

    // Walkthrough and comment pages of level n (1 to 12), opened in the browser.
    virtual void walktr(int n) = 0;
    virtual void commentFun(int n) = 0;

    // The play clock's report, once a second while it counts. No effect.
    virtual void timerFun(int minutes, int seconds) = 0;

    // Share: the congratulation screen's share button, and the page address and title the share
    // buttons send. Settings; empty by default.
    virtual void sFun() = 0;
    virtual std::string Game_url() const = 0;
    virtual std::string Game_Name() const = 0;

    // The shell's message button; no effect.
    virtual void sendGenericMessage() = 0;

    // Stage, timers, tweens, sound, files, downloads, browser and settings, as the shell runs them.
    virtual PlatformServices& platform() = 0;
};

}  // namespace wm::shell
