// What the kit's puzzle bindings need from the level they stand in. A level class answers it through
// GamePuzzleHost; a test answers it with a fake, so a puzzle clip can be played without a level.
#pragma once

#include <functional>
#include <string>

#include "kit/scene/scene_token.h"
#include "runtime/display/clip.h"

namespace wm::rt {
class Tweens;
}

namespace wm::kit {

class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;

    virtual rt::ClipPtr levelClip() const = 0;
    virtual rt::Tweens& tweens() = 0;

    // The input lock: the whole level clip ignores the pointer while on.
    virtual void enablefalse() = 0;
    virtual void enabletrue() = 0;

    virtual void playsound(const std::string& name) = 0;  // once, nothing while effects are off

    // Progress flags by name; setting one writes the save key of the same name too.
    virtual bool flag(const std::string& name) const = 0;
    virtual void setFlag(const std::string& name) = 0;

    virtual void visiblefalse(int picture) = 0;  // the item leaves the bar
    // A finished clip's reward child: hidden once its item was taken, else offered as the pick-up
    // of register reg (1 to 4).
    virtual void offerReward(const rt::ClipPtr& child, int picture, const std::string& takenFlag, int reg) = 0;
    // The clip leaves the stage it waits at, by the family's transition label.
    virtual void playFromStage(const rt::ClipPtr& clip, const std::string& stage) = 0;
    virtual void goToRoom(const char* label) = 0;

    // The shell runs finish at once; key is the puzzle's solved flag.
    virtual void skipcallfunction(const std::function<void()>& finish, const std::string& key) = 0;

    // A one-shot step ms from now; a Scene step does nothing once the player has left the scene.
    virtual void later(int ms, std::function<void()> step, StepScope scope = StepScope::Scene) = 0;
    // Wraps a tween completion the same way; dropped runs instead once the scene has changed.
    virtual std::function<void()> inThisScene(std::function<void()> step, std::function<void()> dropped) = 0;

    // A package fault the puzzle works around (a missing child): logged, never thrown.
    virtual void warn(const std::string& message) = 0;
};

}  // namespace wm::kit
