// What the shell calls on a level: the base of the level classes GameMc1 to GameMc12. A level class
// object is made with no arguments, bound once to its level clip by init(), and kept for the rest
// of the run; a later opening shows the same clip and object again.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::shell {

class Level;
class ShellServices;

// Members of the level clip that the shell and the level share.
struct LevelClipState {
    bool sount = false;       // a game is in play (set on "game", cleared on "cong")
    bool pausevar = false;    // paused: the play clock does not count
    bool removegame = false;  // the level asks rootcallfunction() to remove it
    Level* classInstance = nullptr;  // the level class object bound to the clip
};

// The sound panel as the shell sees it: after the pause popup, Soundinit() restarts the music when
// the music switch is on, else stops every sound.
class LevelSoundPanel {
public:
    virtual ~LevelSoundPanel() = default;
    virtual void Soundinit() = 0;
};

class Level {
public:
    virtual ~Level();

    // Binds the object to its level clip (the package root's child "gameMc"): stops the clip where
    // it stands and binds a handler to every label it knows. shell is the level's parent and root
    // for the whole run; the level may keep it.
    virtual void init(rt::ClipPtr levelClip, ShellServices& shell) = 0;

    // What the package lacks of what the level needs, one line each naming the gap and headed by
    // fileName; empty when it holds all. Asked before init(), so a package that parses but could
    // never play is refused instead of opening a dead screen. A level that says nothing takes any.
    virtual std::vector<std::string> packageGaps(const rt::Package& package, const std::string& fileName) const;

    // Writes the level save file with the progress of this moment.
    virtual void storeData() = 0;

    // The sound panel made at the last game start; null before the first.
    virtual LevelSoundPanel* soundmc() = 0;

    // clearInterval(id): stops the one-second play clock, if it runs.
    virtual void clearClockId() = 0;

    LevelClipState& clipState() { return clipState_; }
    const LevelClipState& clipState() const { return clipState_; }

    // The object's own pause mark: set by the shell's continue while the level's own pause screen
    // shows (the clip's pausevar is left as that screen set it).
    bool pausevar = false;

private:
    LevelClipState clipState_;
};

}  // namespace wm::shell
