// The sequence buttons' clip binding: buttons <buttonStem>1.. whose names, pressed in order, spell
// the answer. A right press may step its button and a progress clip on a frame (a wrong one sends
// them all back), a press may glow for a moment; the spelt answer opens the clip at once, or on
// an optional confirm button's click.
#pragma once

#include "kit/puzzles/puzzle_steps.h"
#include "kit/puzzles/sequence_entry.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

// What the solve does, once its delay has passed.
enum class SequenceOpens {
    PlayFromFrame2,  // the clip plays its opening
    PlayFromStage,   // the clip leaves the stage `goesTo` by the family's transition
    GoToRoom,        // the level clip goes to the room `goesTo`
};

struct SequenceTable {
    const char* name;                     // the clip, for warnings
    const char* view;                     // the close view; its room-view copies take no confirm
    const char* answer;
    const char* buttonStem;               // "S", "n"
    int buttons;
    bool handCursor;                      // the buttons are marked as buttons
    const char* pressGate = nullptr;      // presses count only once this is set; nullptr: always
    const char* solveGate = nullptr;      // the spelt answer opens only once this is set; nullptr: always
    const char* solvedFlag;
    const char* confirmButton = nullptr;  // armed by a right press; the solve waits for its click; nullptr: none
    bool stepButtons;                     // a right press steps its button (and the progress clip) on a frame
    const char* progress = nullptr;       // nullptr: none
    int glowMs = 0;                       // a pressed button glows this long; 0: no glow
    rt::GlowFilter glow{};
    int usedItem = 0;                     // leaves the bar with the solve; 0: none
    int openDelayMs = 0;
    const char* openSound = nullptr;      // nullptr: none
    SequenceOpens opens;
    const char* goesTo = nullptr;         // the stage or room of PlayFromStage and GoToRoom
    PuzzleReward reward{};
    const char* pressSound = nullptr;     // played at every press that counts; nullptr: none
    bool keepsEntry = false;              // an entry goes on from visit to visit, until forget()
    bool longNames = false;               // buttons past 9 ("n12") count by their last character
    // A child that shows each press, button k at its frame k + 1, for pressShowsMs under the input
    // lock, then its frame 1 again (a lever that swings, a display); nullptr: none.
    const char* pressShows = nullptr;
    int pressShowsMs = 0;
    PuzzleReward secondReward{};          // a second pick-up of the last frame
    bool locksAtOpening = false;          // the input lock goes on as the opening plays (its end lifts it)
};

class SequenceClip {
public:
    SequenceClip(PuzzleHost& host, const SequenceTable& table)
        : host_(host), table_(table), entry_(table.answer, table.buttonStem, table.longNames) {}

    // Stops the clip and binds its first frame (start) and its last (stop).
    void bind(const rt::ClipPtr& clip);

    void start(const rt::ClipPtr& clip);  // solved: the last frame; else arm
    void arm(const rt::ClipPtr& clip);    // a new entry and the buttons armed
    void stop(const rt::ClipPtr& clip);   // the reward
    void press(const std::string& button);
    void confirm();
    void forget() { entry_.reset(); }  // a new game starts with no entry

    const SequenceEntry& entry() const { return entry_; }

private:
    rt::ClipPtr button(int k) const { return numbered(clip_.lock(), table_.buttonStem, k); }
    void open();
    void showPress(const rt::ClipPtr& clip, const std::string& button);

    PuzzleHost& host_;
    const SequenceTable& table_;
    rt::WeakClip clip_;
    SequenceEntry entry_;
};

}  // namespace wm::kit
