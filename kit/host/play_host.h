// What the play screen's parts (clock, menu, pause screen, sound panel, feed, links, scroll list)
// need of the level class object that owns them. GameMc is the one host; tests use small fakes.
#pragma once

#include <string>

#include "runtime/amf/value.h"
#include "runtime/display/clip.h"

namespace wm::shell {
class ShellServices;
struct PlatformServices;
struct LevelClipState;
}  // namespace wm::shell

namespace wm::kit {

class SoundPanel;

class PlayHost {
public:
    virtual ~PlayHost() = default;

    virtual int levelNumber() const = 0;
    virtual rt::ClipPtr levelClip() const = 0;                      // thisAccess
    virtual rt::ClipPtr child(const std::string& path) const = 0;  // of the level clip; null when absent
    virtual shell::LevelClipState& levelClipState() = 0;           // sount, pausevar, removegame
    virtual shell::ShellServices& shellServices() = 0;
    virtual shell::PlatformServices& platformServices() = 0;
    virtual rt::amf::Value& saveObject() = 0;                      // sharedobj

    // The level's members, under our own names: volumse, bgsoundon, effctsound, currentlabel,
    // timeCount, nums and id.
    virtual double& volume() = 0;
    virtual bool& musicOn() = 0;
    virtual bool& effectsOn() = 0;
    virtual const std::string& resumePoint() const = 0;
    virtual int& secondsPlayed() = 0;
    virtual double& scrollOffset() = 0;
    virtual int& clockId() = 0;

    virtual void enablefalse() = 0;
    virtual void enabletrue() = 0;
    virtual void playFade() = 0;  // _fade from its frame 2, in the levels that have one
    virtual void callGodown() = 0;  // family C's hook before the sound and information views
    virtual void Homeclickfun() = 0;
    virtual SoundPanel* soundPanel() = 0;  // the panel of the last game start, or null
    virtual void warn(const std::string& message) const = 0;
};

}  // namespace wm::kit
