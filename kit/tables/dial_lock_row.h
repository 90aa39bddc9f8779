// A dial lock as every level's lock table writes it: one row type, filled by field name, so a clue
// flag written where the solved flag belongs cannot pass unseen. What all the locks of a level
// share (the play label, the opening sound, the dials' click) the level says once (LockShared);
// a row names its own only where it differs.
#pragma once

#include <array>
#include <span>
#include <string>

namespace wm::kit {

// Where an opened lock's confirm button rests when its view is shown again.
enum class ConfirmRest { LastFrame, Frame1, Frame2 };

struct DialLockRow {
    const char* view = nullptr;           // the close view the lock stands in
    const char* clip = nullptr;           // the lock clip, a child of the level clip (room copies bear the name too)
    const char* stem = "N";               // its dials: stem + 1 to stem + dials
    int dials = 0;
    std::span<const int> answer{};        // [k] is dial k's frame; [0] unused
    const char* solvedFlag = nullptr;
    const char* clueFlag = nullptr;       // the one clue it waits on; nullptr: none
    std::array<const char*, 4> clues{};   // a four-clue lock's clues instead; unused entries nullptr
    // A path from the level clip ("lz3", "puzz22/hit"); nullptr: the dials are checked after every click.
    const char* confirmButton = nullptr;
    // confirmButton is a child of the lock clip, found in whichever copy of the clip is bound (the
    // close view's or a room's), not a path from the level clip.
    bool confirmInClip = false;
    ConfirmRest confirmRest = ConfirmRest::LastFrame;
    const char* playLabel = nullptr;      // the lock clip plays from here on opening; nullptr: the level's
    const char* sound = nullptr;          // the opening; nullptr: the level's; "": silence
    const char* armedAtStage = nullptr;   // armed once the lock clip reaches this stage; nullptr: at once
    const char* answerName = nullptr;     // the answer list's name where code finds the lock by it ("ansarr1")
    int dialFrames = 0;                   // the dials' frames in the package art; 0: as the level draws its locks
    double dialSize = 0;                  // the dials' width and height there; 0: as the level draws them
    int dialsOn = 0;                      // the lock clip's frame its dials (and a confirm button inside
                                          // it) stand on there; 0: as the level draws them
};

// The confirm button's path from the level clip in the lock's view; empty when the dials check
// themselves.
inline std::string confirmPathOf(const DialLockRow& row) {
    if (!row.confirmButton) return {};
    if (!row.confirmInClip) return row.confirmButton;
    return std::string(row.clip) + "/" + row.confirmButton;
}

}  // namespace wm::kit
