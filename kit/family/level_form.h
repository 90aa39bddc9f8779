// The kit's four families and what each of the twelve levels takes from them: one row per level,
// read by the kit wherever the families differ.
#pragma once

#include <array>
#include <span>
#include <string>

namespace wm::kit {

enum class Family { A, B, C, D };

// How a level arms its dial locks.
enum class LockForm {
    Nine,         // openLock(clip, n, flag, answer, clue, label, stem, sound, button)
    NineStopped,  // the same; the confirm button is stopped when armed, sent to frame 2 on opening
    OpenLock1,    // openLock1(clip, stem, n, answer, clue, flag, label, button, sound, clickSound)
    Ten,          // openLock with a tenth argument, the dial click sound
};

// Which clip of a click-to-open pair plays.
enum class ClickOpenForm {
    Five,           // Click_Movefun(clicked, played, flag, label, sound)
    Four,           // Click_Movefun(clip, flag, label, sound): the clicked clip plays
    FiveOnClicked,  // five arguments, but the label plays on the clicked clip (level 11)
};

// When the confirm button of a dial lock goes to its frame 2 at the opening.
enum class ConfirmFrame2 { Never, Always, WithClue };

// Whether a drop rule that fired ends the release.
enum class DropEnd { Every, Some, None };

// The congratulation screen's order of shell calls.
enum class CongOrder { Level1, Others };

struct LevelForm {
    int level;
    Family family;
    const char* dialClickSound;                // nullptr: given when the lock is armed
    std::array<const char*, 4> pickupSounds;   // registers 1 to 4; nullptr: no such register
    const char* dragClipClass;
    bool fadeOverlay;        // the play screen has _fade
    bool fadeAtGameStart;    // _fade plays from frame 2 after the game start
    bool boyAnimation;       // the start screen's BoyAnim
    CongOrder congOrder;
    bool pauseStopsSoundsAfter;  // the menu's pause button stops the sounds after the pause screen shows
    LockForm lockForm;
    ConfirmFrame2 confirmFrame2;
    ClickOpenForm clickOpenForm;
    bool fourClueLock;       // the level carries FopenLock
    bool moreGamesOnCong;    // the more-games line is filled on "cong" too
    DropEnd dropEnd;
    bool dropTargetAtFrame1; // the usual drop target waits at frame 1 rather than at a stage label
    bool dropOnHitArea;      // the usual tested area is the target's hit area f
    bool homeWritesSave = false;  // the congratulation screen's Home writes the save file first
    bool dialSoundAfterStep = false;  // a lock's own click sound follows the dial's step (level 11)
};

// Stage and transition labels of a family's stateful clips.
struct StageLabels {
    std::span<const char* const> stages;
    std::span<const char* const> transitions;  // empty: the clip plays on from the stage label itself
};

const LevelForm& levelForm(int level);  // 1 to 12; anything else is a programming error
std::span<const LevelForm> allLevelForms();
StageLabels stageLabels(Family family, int level);
// The transition label that leaves a stage: "a" -> "a1" (A), "s2" -> "p2" (C), the stage itself
// (B, D). Empty for a stage the family does not have.
std::string transitionFrom(Family family, const std::string& stage);

}  // namespace wm::kit
