// What each clip of a level package is for, read from the kit's naming rules (the click
// dispatcher's names, back and close buttons, dials and their confirm button, pick-ups) and the
// level's tables (item names, drop targets), unless its need gives a role or words itself. The
// stand-in art draws each role in its own way (look.h).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/manifest/needs.h"

namespace wm::tools {

enum class Role {
    Plain,       // art only
    Container,   // holds other clips
    Text,        // a text field
    Popup,       // a panel over the scene
    Picture,     // one item picture a frame: bar slots, the fly-in and drag clips
    Copy,        // a room's copy of a close view's clip: shows state, named as its view's hotspot names it
    Way,         // to another room
    Look,        // to a close view
    Back,        // back or close
    Pickup,      // an item to take
    DropTarget,  // where an item is used
    Dial,        // its frame is its value
    Confirm,     // a lock's "OK"
    Button,      // a screen's button, with its words
};

struct Marking {
    Role role = Role::Plain;
    std::string words;  // what the player reads on it; empty: nothing
};

// A role a player taps: drawn no smaller than the minimum size.
bool isHotspot(Role r);

// What lies under a pick-up, seen once it is taken and hidden: "Taken:" and, on lines below, the
// item's name where its words ("Take" and the name) give one, else "Taken".
std::string takenWords(const Marking& pickup);

class RoleRules {
public:
    explicit RoleRules(const kit::Needs& needs);

    // A clip's marking in a scene. parent: the marking of the clip it lies in (nullptr at the
    // top); siblings: the needs of the clips beside it, itself included.
    Marking mark(const std::string& scene, const kit::Need& need, const Marking* parent,
                 const std::vector<const kit::Need*>& siblings) const;

    // The label a tap on a clip of this name leads to by the level's click dispatcher; empty for
    // none or a way back.
    std::string leadsTo(const std::string& name) const;

    // The player's name of picture n ("" when the tables give none).
    std::string itemName(int picture) const;
    // "Card": what a slot, the fly-in and the drag clip show on picture n's frame, in lines that
    // fit a slot.
    std::string pictureWords(int picture) const;
    // The close view a room's copy at path stands for; empty for none.
    std::string copyView(const std::string& path) const;

private:
    bool isCopy(const std::string& scene, const std::string& path) const;
    std::string copyName(const std::string& scene, const std::string& path) const;
    // Whether the room's copy at path holds a pick-up of its own (oc), which goes once taken.
    bool copyHoldsPickup(const std::string& scene, const std::string& path) const;
    std::string pickupWords(const std::string& scene) const;
    bool pickupSceneWithoutOc(const std::string& scene) const;
    // Whether a drop rule of the tables works on the clip in the scene.
    bool isTableTarget(const std::string& scene, const std::string& path) const;
    // Whether the clip takes no item but holds a drop place that does (Need::takes).
    bool holdsPlace(const std::string& scene, const kit::Need& need) const;

    const kit::Needs& needs_;
    std::map<std::string, std::string> closeViewClips_;  // top-level paths of the close views: the first view of each
    std::set<std::string> scenesWithOc_;      // scenes that have a clip named oc...
    std::set<std::string> scenesWithReward_;  // scenes whose clip holds its reward "mc"
    std::set<std::string> placesWithin_;      // "scene\npath" of the clips holding a drop place
};

}  // namespace wm::tools
