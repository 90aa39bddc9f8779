// Close views of rooms 2 and 4 that are rows of the kit's engines: dial locks and puzzles whose
// last frame hands out what lay inside, clips that wait again at "a2", the repair's stages, the
// wire to pick up and the views whose visit is a clue; and the group's scene table, made from these rows.
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/common/own_steps.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

constexpr kit::StatefulClip kViews[] = {
    // the remote's place, then at "a2" the on button; the ten tap buttons at the end
    {.view = "zoom17", .clip = "puzz17", .doneFlag = "remote_hit1", .sound = kClickSound,
     .stop = {.label = "a2", .doneFlag = "puzzlesolved10", .opens = Opens::ByClick, .clickArea = "onbtn",
              .openLabel = "a2"},
     .atLast = armTaps17},
    // opened by a click on h1, it waits at "a2" for the CD
    {.view = "zoom20", .clip = "puzz20", .opens = Opens::ByClick, .doneFlag = "puzzlesolved14",
     .sound = kClickSound, .clickArea = "h1", .stop = {.label = "a2", .doneFlag = "cd_hit"}},
    {.view = "zoom21", .clip = "puzz21", .doneFlag = "puzzlesolved15", .whileWaiting = armLights21,
     .rewards = inMc(14)},
    kit::lockedClip({.view = "zoom19", .clip = "puzz19", .rewards = inMc(13)}),
    // its frame 2 sends the player back to see the door open, at once once it stands open
    {.view = "zoom24", .clip = "puzz24", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2,
     .stop = {.frame = 2, .returnsTo = "main2"}},
    {.view = "zoom30", .clip = "puzz30", .doneFlag = "puzzlesolved18", .whileWaiting = armPairs30, .rewards = inMc(16)},
    kit::lockedClip({.view = "zoom32", .clip = "puzz32", .rewards = inMc(17)}),
    // the clue paper has been read: it leaves the bar as the symbol is offered
    kit::lockedClip({.view = "zoom33", .clip = "puzz33", .takesOut = {17}, .rewards = inMc(18)}),
};

constexpr kit::StatefulClips kSet = houseClips(kViews);

// The repair: the copper wire, the tape and the cutter, then a click on h1.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom23", .clip = "puzz23",
     .stages = {{{.label = "a1", .doneFlag = "copperwire_hit"},
                 {.label = "a2", .doneFlag = "tape_hit"},
                 {.label = "a3", .doneFlag = "cutter_hit"},
                 {.label = "a4", .doneFlag = "puzzlesolved16", .opens = Opens::ByClick, .clickArea = "h1",
                  .openLabel = "a4", .sound = kClickSound},
                 {.label = "a5"}}}},
};
constexpr kit::StagedClips kStagedSet{.rows = kStaged, .dialStem = kDialStem};

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom22", .clip = "puzz22", .picture = 15, .takenFlag = "wire", .child = nullptr},
};

// zoom25: the way on from room 3; zoom26 to zoom29: the gates of zoom30; zoom31: the clue of a lock
constexpr kit::ClueView kLooks[] = {
    {.view = "zoom25", .clue = "puzzlesolved67"}, {.view = "zoom26", .clue = "puzzlesolved52"},
    {.view = "zoom27", .clue = "puzzlesolved53"}, {.view = "zoom28", .clue = "puzzlesolved54"},
    {.view = "zoom29", .clue = "puzzlesolved55"}, {.view = "zoom31", .clue = "puzzlesolved56"},
};

void zoom16Handler(GameMc10& g) { g.puzzles.slots16.bind(g.child("puzz16")); }  // common/slot_filling.h
void zoom18Handler(GameMc10& g) { g.puzzles.taps18.bind(g.child("puzz18")); }   // the five tap buttons

void rowView(GameMc10& g, const char* view) {
    if (!kit::enterStatefulView(g, kSet, view) && !kit::enterStagedView(g, kStagedSet, view))
        kit::enterPickupView(g, kPickups, view);
    kit::enterClueView(g, kLooks, view);
}

}  // namespace

std::span<const SceneEntry> viewScenesB() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc10>(
        {{"zoom16", zoom16Handler}, {"zoom18", zoom18Handler}}, rowView, kViews, kStaged, kPickups, kLooks);
    return scenes;
}

ViewRows viewRowsB() { return {kViews, kPickups}; }

}  // namespace wm::levels::level10
