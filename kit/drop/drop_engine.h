// The one engine that tries a level's drop rules on a release. It reads the rules and asks a host
// (the level class, or a fake in tests) about the scene and does the effects through it.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "kit/drop/drop_rule.h"
#include "kit/family/level_form.h"

namespace wm::kit {

class DropHost {
public:
    virtual ~DropHost() = default;

    virtual std::string currentScene() const = 0;
    virtual bool flag(const std::string& name) const = 0;
    virtual void setFlag(const std::string& name) = 0;

    // Clips are named by a path from the level clip: "fmain2_drain", "fmain2_drain/f". An absent
    // clip is at no label or frame and overlaps nothing.
    virtual bool clipAtLabel(const std::string& path, const std::string& label) const = 0;
    virtual bool clipAtFrame(const std::string& path, int frame) const = 0;
    virtual bool dragOverlaps(const std::string& path) const = 0;

    // The pressed slot and the drag clip.
    virtual void hideSlot() = 0;
    virtual void freeSlot() = 0;
    virtual void slotHome() = 0;
    virtual void rearrange() = 0;
    virtual void removeobj() = 0;

    virtual void enablefalse() = 0;
    virtual void playsound(const std::string& name) = 0;
    virtual void playFrom(const std::string& path, const std::string& label) = 0;
    virtual void playFromFrame(const std::string& path, int frame) = 0;
    virtual void stopAt(const std::string& path, const std::string& label) = 0;
    virtual void stopAtFrame(const std::string& path, int frame) = 0;
    // Only levels whose rules ask for them (opaque holes, a rule that leaves its scene) need these.
    virtual void setAlpha(const std::string& path, double alpha) {}
    virtual void setVisible(const std::string& path, bool visible) {}
    virtual void leaveFor(const std::string& label) {}

    // A step for later in this scene: dropped if the player has left the scene by then.
    virtual void laterInScene(int ms, std::function<void()> step) = 0;
};

// Tries the rules in order for the pressed item (picture number). Returns true when a rule fired
// and ended the release; otherwise the caller puts the item back (no rule took it, or the level's
// rules go on after a fired one).
bool runDropRules(std::span<const DropRule> rules, const LevelForm& form, int item, DropHost& host);

// True when the flags stem + "1" to stem + n are all true; false for n below 1.
bool checkvariables(int n, const std::string& stem, const std::function<bool(const std::string&)>& flag);

}  // namespace wm::kit
