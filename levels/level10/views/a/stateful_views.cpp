// Close views of rooms 1 and 2 whose clip waits on its first frame (and on a second stop) until a
// dial lock, a click or a drop opens it, and whose last frame hands out what lay inside; and the
// group's scene table, made from these rows. Callbacks startpuzz<n>, midpuzz<n>, stoppuzz<n>.
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/common/own_steps.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

// A solved lock shows clip and confirm button at their last frames.
constexpr kit::StatefulClip kViews[] = {
    kit::lockedClip({.view = "zoom1", .clip = "puzz1", .rewards = inMc(1)}),
    {.view = "zoom3", .clip = "puzz3", .doneFlag = "chipsel_hit"},
    kit::lockedClip({.view = "zoom4", .clip = "puzz4", .rewards = inMc(3)}),
    {.view = "zoom6", .clip = "puzz6", .doneFlag = "screwdrivermin_hit", .rewards = inMc(5)},
    // the coin socket, then at frame 2 the door's ten-dial lock; the first opening sends the
    // player back to see the door
    {.view = "zoom7", .clip = "puzz7", .doneFlag = "puzzlesolved3",
     .solvedLook = ConfirmLook::LastFrame, .holes = {.flagStem = "colorcoin_hit", .holes = 3},
     .stop = {.frame = 2, .opens = Opens::ByLock},
     .returnTo = {.room = "main1", .whileUnset = "puzzlesolved48", .sets = "puzzlesolved48"}},
    kit::lockedClip({.view = "zoom10", .clip = "puzz10", .rewards = inMc(7)}),
    {.view = "zoom11", .clip = "puzz11", .doneFlag = "fullremote_hit"},
    kit::lockedClip({.view = "zoom12", .clip = "puzz12", .rewards = inMc(8)}),
    // the book has done its work: it leaves the bar as the key is offered
    kit::lockedClip({.view = "zoom13", .clip = "puzz13", .takesOut = {8}, .rewards = inMc(9)}),
    {.view = "zoom14", .clip = "puzz14", .doneFlag = "greykey_hit",
     .rewards = {{{.child = "mc", .picture = 10}, {.child = "mc1", .picture = 11, .reg = 2}}}},
    // a click on h1 opens it to "a2", where the battery goes; then the arrow dial
    {.view = "zoom15", .clip = "puzz15", .opens = Opens::ByClick, .doneFlag = "puzzlesolved8",
     .sound = kClickSound, .clickArea = "h1", .stop = {.label = "a2", .doneFlag = "battery_hit", .next = "a3"},
     .atLast = armArrowDial15},
};

constexpr kit::StatefulClips kSet = houseClips(kViews);

// The screw driver is the clip itself.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom5", .clip = "puzz5", .picture = 4, .takenFlag = "screwdrivermin", .child = nullptr},
};

// zoom8: the gate of zoom9
constexpr kit::ClueView kLooks[] = {{.view = "zoom8", .clue = "puzzlesolved51"}};

void zoom2Handler(GameMc10& g) { g.puzzles.ring2.bind(g.child("puzz2")); }    // the twelve-tile ring
void zoom9Handler(GameMc10& g) { g.puzzles.taps9.bind(g.child("puzz9")); }    // the two tap buttons

void rowView(GameMc10& g, const char* view) {
    if (!kit::enterStatefulView(g, kSet, view)) kit::enterPickupView(g, kPickups, view);
    kit::enterClueView(g, kLooks, view);
}

}  // namespace

std::span<const SceneEntry> viewScenesA() {
    static const std::vector<SceneEntry> scenes =
        kit::viewEntries<GameMc10>({{"zoom2", zoom2Handler}, {"zoom9", zoom9Handler}}, rowView, kViews, kPickups, kLooks);
    return scenes;
}

ViewRows viewRowsA() { return {kViews, kPickups}; }

}  // namespace wm::levels::level10
