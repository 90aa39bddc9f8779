// What level 1's puzzles need from the level class they stand in. GameMc1 answers it (through a
// small adapter, so its own members keep their names); tests answer it with a fake.
#pragma once

#include <functional>
#include <string>

#include "runtime/display/clip.h"

namespace wm::rt {
class Tweens;
}

namespace wm::levels::level01 {

class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;

    virtual rt::ClipPtr levelClip() const = 0;  // thisAccess
    virtual rt::Tweens& tweens() = 0;

    // The input lock: the whole level clip ignores the pointer while on.
    virtual void enablefalse() = 0;
    virtual void enabletrue() = 0;

    virtual void playsound(const std::string& name) = 0;  // once, nothing while effects are off

    // Progress flags by name; setting one writes the save key of the same name too.
    virtual bool flag(const std::string& name) const = 0;
    virtual void setFlag(const std::string& name) = 0;

    virtual void visiblefalse(int picture) = 0;  // the item leaves the bar
    // The reward child "oc" of a finished clip: hidden once its item was taken, else offered as the
    // pick-up of register 1 (a tap flies the item into the bar and sets its taken flag).
    virtual void offerReward(const rt::ClipPtr& clip, int picture, const std::string& takenFlag) = 0;

    // The shell runs finish at once; key is the puzzle's solved flag.
    virtual void skipcallfunction(const std::function<void()>& finish, const std::string& key) = 0;

    // A one-shot step ms from now that does nothing once the player has left the scene.
    virtual void later(int ms, std::function<void()> step) = 0;
    // Wraps a tween completion the same way; dropped runs instead once the scene has changed.
    virtual std::function<void()> inThisScene(std::function<void()> step, std::function<void()> dropped) = 0;
};

}  // namespace wm::levels::level01
