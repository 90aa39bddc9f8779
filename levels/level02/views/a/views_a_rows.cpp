// The rows of "zoom1" to "zoom22" that the kit's view engines read, and the group's scene table:
// clips that wait on their first frame until a dial lock, a click or a drop opens them (their last
// frame hands out an item, takes one out of the bar or leads back into the room), views that only
// record that their clue was seen, and the puzzles bound by the kit's puzzle clips.
#include "kit/scene/bound_views.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level02/common/need_parts.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/a/handlers.h"

namespace wm::levels::level02 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

// The item lying in the child mc, under its taken flag in the item table.
constexpr kit::Rewards inMc(int picture) { return kit::rewardIn("mc", picture); }

// First-frame and last-frame callbacks: startpuzz<n> and stoppuzz<n>. A solved lock's confirm
// button shows its frame 2, or its last frame.
constexpr kit::StatefulClip kViews[] = {
    {.view = "zoom3", .back = "main1", .clip = "puzz3", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2,
     .rewards = inMc(1)},
    {.view = "zoom4", .back = "main1", .clip = "puzz4", .opens = Opens::ByClick, .doneFlag = "puzzlesolved4",
     .sound = kClickSound},
    {.view = "zoom5", .back = "main1", .clip = "puzz5", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2,
     .rewards = inMc(2)},
    // the door of "main1" opens in front of the player once
    {.view = "zoom8", .back = "main1", .clip = "puzz8", .doneFlag = "kingkey_hit",
     .returnTo = {.room = "main1", .whileUnset = "puzzlesolved73"}},
    {.view = "zoom9", .back = "main2", .clip = "puzz9", .opens = Opens::ByClick, .doneFlag = "puzzlesolved9",
     .sound = kClickSound, .rewards = inMc(5)},
    {.view = "zoom10", .back = "main2", .clip = "puzz10", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2,
     .rewards = inMc(6)},
    {.view = "zoom12", .back = "main2", .clip = "puzz12", .doneFlag = "claverkey_hit", .rewards = inMc(8)},
    kit::lockedClip({.view = "zoom14", .back = "main2", .clip = "puzz14", .rewards = inMc(9)}),
    {.view = "zoom15", .back = "main2", .clip = "puzz15", .doneFlag = "wayclue_hit"},
    kit::lockedClip({.view = "zoom16", .back = "main2", .clip = "puzz16", .rewards = inMc(10)}),
    {.view = "zoom17", .back = "main2", .clip = "puzz17", .opens = Opens::ByClick, .doneFlag = "puzzlesolved13",
     .sound = kClickSound},
    kit::lockedClip({.view = "zoom18", .back = "main2", .clip = "puzz18", .rewards = inMc(11)}),
    {.view = "zoom20", .back = "main2", .clip = "puzz20", .opens = Opens::ByClick, .doneFlag = "puzzlesolved15",
     .sound = kClickSound, .clickArea = "hit", .rewards = inMc(13)},
    // Once the door of "main2" has begun to open, every visit goes back there: a step of this
    // view only, so an item close-up opened meanwhile, or leaving, drops it.
    {.view = "zoom21", .back = "main2", .clip = "puzz21", .doneFlag = "asscesscard_hit1",
     .returnTo = {.room = "main2", .onceSet = "puzzlesolved74", .delayMs = 500}},
    {.view = "zoom22", .back = "main2", .clip = "puzz22", .opens = Opens::ByLock, .takesOut = {5}},
};

constexpr kit::StatefulClips kSet = bankClips(kViews);

constexpr kit::ClueView kClueViews[] = {
    // the clue of the lock at "zoom3"; the cabinet leads here once
    {.view = "zoom2", .back = "main1", .clue = "puzzlesolved72"},
    {.view = "zoom13", .back = "main2", .clue = "puzzlesolved63"},  // the clue of the lock at "zoom14"
};

// The ring puzzle and the sliding tiles (their rows: tables/puzzles/).
constexpr kit::BoundView<GameMc2> kPuzzles[] = {
    {.view = "zoom6", .back = "main1", .clip = "puzz6",
     .bind = [](GameMc2& g, const rt::ClipPtr& c) { g.puzzles.ring6.bind(c); }},
    {.view = "zoom11", .back = "main2", .clip = "puzz11",
     .bind = [](GameMc2& g, const rt::ClipPtr& c) { g.puzzles.tiles11.bind(c); }},
};

void rowView(GameMc2& g, const char* view) {
    if (kit::enterStatefulView(g, kSet, view) || kit::enterBoundView(g, kPuzzles, view)) return;
    kit::enterClueView(g, kClueViews, view);
}

// Views with steps of their own: zoom1 the cabinet, opened in two steps; zoom7 the coin holder;
// zoom19 the coin socket, then the tile swap.
constexpr SceneEntry kOwn[] = {{"zoom1", zoom1Handler}, {"zoom7", zoom7Handler}, {"zoom19", zoom19Handler}};

}  // namespace

std::span<const SceneEntry> viewScenesA() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc2>(kOwn, rowView, kViews, kClueViews, kPuzzles);
    return scenes;
}

std::span<const kit::StatefulClip> need_parts::openedClipsA() { return kViews; }

}  // namespace wm::levels::level02
