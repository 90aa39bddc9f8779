// Clips in the stage form: they wait at each of the family's stage labels ("a" to "e", or "a1" to
// "a6") until a drop, a click or a dial lock plays them on to the next; a stage whose step was done
// before goes on at once, so every entry restores the clip from its flags. One row a clip, read by
// one engine, beside the first-and-last-frame form of stateful_views.h.
#pragma once

#include <array>
#include <span>
#include <string>

#include "kit/scene/stateful_views.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

// A stage that stands on the clip's last frame rather than at a label.
inline constexpr int kLastFrameStage = -1;

struct Stage {
    const char* label = nullptr;     // the stage label; nullptr (and no frame) ends the clip's stages
    // A stage on a frame with no stage label of its own (1, or kLastFrameStage): bound there instead.
    int frame = 0;
    const char* doneFlag = nullptr;  // set: on to the next stage at once (ByLock: nullptr means the
                                     // lock's solved flag); the last stage has none
    Opens opens = Opens::ByDrop;     // what plays it on otherwise (a drop rule, a click, a lock)
    const char* clickArea = nullptr; // ByClick: the child taking the click; nullptr: the clip
    const char* openLabel = nullptr; // ByClick: played from here (the stage's transition)
    const char* sound = "";          // played as the click or the lock plays it on
    // A stage with a step of its own: it runs after the arrival's steps, instead of the done test
    // and the arming.
    void (*ownStep)(GameMc& g, const rt::ClipPtr& clip) = nullptr;
    // on arrival: every stage but the first gives input back and stops the clip, then
    const MultiUse* multiUse = nullptr;  // a multi-use item comes back to the bar, or leaves it
    const char* setsFlag = nullptr;
    std::array<int, 4> takesOut{};
    Rewards rewards{};
};

struct StagedClip {
    const char* view;            // the close view (or room) that binds it
    const char* back = nullptr;  // where that view's back arrow leads; nullptr: left as it is
    const char* clip;            // a child of the level clip
    std::array<Stage, 7> stages; // in order
    // A label the clip plays through between two stages, not a stage of its own (a family stage
    // label left out of stages, or another): the multi-use item comes back to the bar there, or
    // leaves it, while the clip plays on.
    const char* passLabel = nullptr;
    const MultiUse* passMultiUse = nullptr;
};

// A level's staged rows for one scene group; ByLock stages find their lock as stateful rows do,
// by the row's view.
struct StagedClips {
    std::span<const StagedClip> rows;
    LockLookup lockOf = nullptr;
    const char* dialStem = "N";
};

// A view's handler: its back target, then each of its rows bound on its clip (a clip the package
// lacks binds nothing). False when no row is the view's.
bool enterStagedView(GameMc& g, const StagedClips& set, const std::string& view);
// A room's copy of a row's clip, found by its name. False, nothing bound, when no row has it.
bool bindStagedCopy(GameMc& g, const StagedClips& set, const rt::ClipPtr& clip);

}  // namespace wm::kit
