// The close views that are rows of the kit's engines: dial locks, drop targets, piece sockets and
// their holes, the click-to-open box of zoom36, two puzzles' clips, clue views (some deriving a
// further flag) and the two pick-ups lying loose.
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/lock_of_row.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level07/game_mc7.h"
#include "levels/level07/puzzles/handlers.h"
#include "levels/level07/scenes/scene_table.h"
#include "levels/level07/tables/dial_locks.h"
#include "levels/level07/tables/level_tables.h"
#include "levels/level07/views/view_rows.h"

namespace wm::levels::level07 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.playLabel = "a1", .sound = kSlide, .clickSound = kClick});
}

// The item lying in the child obj<picture>, under its taken flag in the item table.
constexpr kit::Rewards obj(int picture, const char* child) { return kit::rewardIn(child, picture); }

// startz<n> and stopz<n>: a solved lock's confirm button shows its frame 2.
constexpr kit::StatefulClip lock(const kit::StatefulClip& row) { return kit::lockedClip(row, ConfirmLook::Frame2); }

constexpr kit::StatefulClip kLocks[] = {
    lock({.view = "zoom2", .back = "main1", .clip = "z2puz", .rewards = obj(1, "obj1")}),
    lock({.view = "zoom5", .back = "main1", .clip = "z5puz", .rewards = obj(4, "obj4")}),
    // the clue paper it was opened by leaves the bar
    lock({.view = "zoom9", .back = "main1", .clip = "z9puz", .takesOut = {4}, .rewards = obj(5, "obj5")}),
    lock({.view = "zoom15", .back = "main2", .clip = "z15puz", .rewards = obj(9, "obj9")}),
    lock({.view = "zoom20", .back = "main2", .clip = "z20puz", .rewards = obj(12, "obj12")}),
    lock({.view = "zoom29", .back = "main3", .clip = "z29puz", .rewards = obj(19, "obj19")}),
    lock({.view = "zoom31", .back = "main3", .clip = "z31puz", .rewards = obj(20, "obj20")}),
    lock({.view = "zoom35", .back = "main4", .clip = "z35puz", .rewards = obj(22, "obj22")}),
    lock({.view = "zoom41", .back = "main4", .clip = "z41puz", .takesOut = {26}, .rewards = obj(28, "obj28")}),
    lock({.view = "zoom45", .back = "main4", .clip = "z45puz", .rewards = obj(30, "obj30")}),
};
constexpr kit::StatefulClips kLockSet{.rows = kLocks, .lockOf = lockOfView, .dialStem = "s"};

// The 24 dials of zoom23 are q1 to q24; the book leaves the bar once the buttons of zoom3 are
// done too.
constexpr kit::StatefulClip kLock23[] = {
    lock({.view = "zoom23", .back = "main3", .clip = "z23puz", .takesOut = {2}, .lastNeeds = {"puzzlesolved3"},
          .rewards = obj(16, "obj16")}),
};
constexpr kit::StatefulClips kLock23Set{.rows = kLock23, .lockOf = lockOfView, .dialStem = "q"};

// Drop targets played from frame 2 by their rule, sockets played once full, and the box of zoom36.
constexpr kit::StatefulClip kClips[] = {
    {.view = "zoom4", .back = "main1", .clip = "z4puz", .doneFlag = "i1_hit"},
    {.view = "zoom7", .back = "main1", .clip = "z7puz", .doneFlag = "i23_hit", .rewards = obj(13, "obj13")},
    {.view = "zoom16", .back = "main2", .clip = "z16puz", .doneFlag = "i5_hit", .rewards = obj(10, "obj10")},
    {.view = "zoom21", .back = "main3", .clip = "z21puz", .doneFlag = "i8_hit", .rewards = obj(14, "obj14")},
    {.view = "zoom12", .back = "main2", .clip = "z12puz", .doneFlag = "puzzlesolved10", .rewards = obj(7, "obj7")},
    {.view = "zoom17", .back = "main2", .clip = "z17puz", .doneFlag = "puzzlesolved13", .rewards = obj(11, "obj11")},
    {.view = "zoom32", .back = "main3", .clip = "z32puz", .doneFlag = "puzzlesolved22", .rewards = obj(21, "obj21")},
    // the key opens the door of main3, where the level goes back to at once
    {.view = "zoom33", .back = "main3", .clip = "z33puz", .doneFlag = "i15_hit", .returnTo = {.room = "main3"}},
    {.view = "zoom36", .back = "main4", .clip = "z36puz", .opens = Opens::ByClick, .doneFlag = "puzzlesolved44",
     .sound = kSlide, .rewards = obj(23, "obj23")},
    {.view = "zoom42", .back = "main4", .clip = "z42puz", .doneFlag = "puzzlesolved27", .rewards = obj(29, "obj29")},
    {.view = "zoom47", .back = "main4", .clip = "z47puz", .doneFlag = "puzzlesolved31", .rewards = obj(32, "obj32")},
    // the level's own puzzles play these on: zoom13's drawing, zoom37's switches
    {.view = "zoom13", .back = "main2", .clip = "z13puz", .doneFlag = "puzzlesolved45", .whileWaiting = startDrawing13,
     .rewards = obj(8, "obj8")},
    {.view = "zoom37", .back = "main4", .clip = "z37puz", .doneFlag = "puzzlesolved47", .whileWaiting = armSwitches37,
     .rewards = obj(24, "obj24")},
    // the balls show in its child z27; the pair plays it on
    {.view = "zoom27", .back = "main3", .clip = "z27puz", .doneFlag = "puzzlesolved41", .whileWaiting = showBalls27,
     .rewards = obj(18, "obj18")},
};
constexpr kit::StatefulClips kClipSet{.rows = kClips};

// A socket's holes are rows of the view too: each restores itself from its hit flag.
constexpr kit::StatefulClip kHoles[] = {
    {.view = "zoom12", .clip = "z12puz/i1", .doneFlag = "i2_hit"},
    {.view = "zoom12", .clip = "z12puz/i2", .doneFlag = "i3_hit"},
    {.view = "zoom12", .clip = "z12puz/i3", .doneFlag = "i4_hit"},
    {.view = "zoom17", .clip = "z17puz/i1", .doneFlag = "i6_hit"},
    {.view = "zoom17", .clip = "z17puz/i2", .doneFlag = "i7_hit"},
    // zoom30's socket has no steps of its own: its four holes only
    {.view = "zoom30", .back = "main3", .clip = "z30puz/i1", .doneFlag = "i9_hit"},
    {.view = "zoom30", .clip = "z30puz/i2", .doneFlag = "i10_hit"},
    {.view = "zoom30", .clip = "z30puz/i3", .doneFlag = "i11_hit"},
    {.view = "zoom30", .clip = "z30puz/i4", .doneFlag = "i12_hit"},
    {.view = "zoom32", .clip = "z32puz/i1", .doneFlag = "i13_hit"},
    {.view = "zoom32", .clip = "z32puz/i2", .doneFlag = "i14_hit"},
    {.view = "zoom42", .clip = "z42puz/i1", .doneFlag = "i16_hit"},
    {.view = "zoom42", .clip = "z42puz/i2", .doneFlag = "i17_hit"},
    {.view = "zoom42", .clip = "z42puz/i3", .doneFlag = "i18_hit"},
    {.view = "zoom42", .clip = "z42puz/i4", .doneFlag = "i19_hit"},
    {.view = "zoom42", .clip = "z42puz/i5", .doneFlag = "i20_hit"},
    {.view = "zoom47", .clip = "z47puz/i1", .doneFlag = "i21_hit"},
    {.view = "zoom47", .clip = "z47puz/i2", .doneFlag = "i22_hit"},
};
constexpr kit::StatefulClips kHoleSet{.rows = kHoles};

// Every clue view sets its clue; some then derive a further flag once all its parts are seen.
constexpr kit::ClueView kClues[] = {
    {.view = "zoom1", .back = "main1", .clue = "puzzlesolved1"},   {.view = "zoom6", .back = "main1", .clue = "puzzlesolved5"},
    {.view = "zoom8", .back = "main1", .clue = "puzzlesolved7"},   {.view = "zoom11", .back = "main2", .clue = "puzzlesolved9"},
    {.view = "zoom14", .back = "main2", .clue = "puzzlesolved11"}, {.view = "zoom18", .back = "main2", .clue = "puzzlesolved14"},
    {.view = "zoom19", .back = "main2", .clue = "puzzlesolved15"}, {.view = "zoom25", .back = "main3", .clue = "puzzlesolved17"},
    {.view = "zoom26", .back = "main3", .clue = "puzzlesolved18"}, {.view = "zoom40", .back = "main4", .clue = "puzzlesolved25"},
    {.view = "zoom43", .back = "main4", .clue = "puzzlesolved28"}, {.view = "zoom49", .back = "main2", .clue = "puzzlesolved36"},
    {.view = "zoom50", .back = "main1", .clue = "puzzlesolved33"},
};
constexpr std::array<const char*, 4> kFourViews = {"puzzlesolved1", "puzzlesolved9", "puzzlesolved18", "puzzlesolved36"};
constexpr kit::ClueView kDerived[] = {
    {.view = "zoom1", .clue = "puzzlesolved51", .needs = kFourViews},
    {.view = "zoom11", .clue = "puzzlesolved51", .needs = kFourViews},
    {.view = "zoom26", .clue = "puzzlesolved51", .needs = kFourViews},
    {.view = "zoom49", .clue = "puzzlesolved51", .needs = kFourViews},
    {.view = "zoom8", .clue = "puzzlesolved52", .needs = {"puzzlesolved6", "puzzlesolved7"}},
    {.view = "zoom40", .clue = "puzzlesolved54", .needs = {"puzzlesolved34", "puzzlesolved25"}},
};

// The ball of zoom24 and the book of zoom38 lie in the view as the items themselves.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom24", .back = "main3", .clip = "obj17", .picture = 17, .child = nullptr},
    {.view = "zoom38", .back = "main1", .clip = "obj2", .picture = 2, .child = nullptr},
};

// Each view is a row of one engine only.
void rowView(GameMc7& g, const char* view) {
    if (kit::enterStatefulView(g, kLockSet, view) || kit::enterStatefulView(g, kLock23Set, view)) return;
    if (kit::enterPickupView(g, kPickups, view)) return;
    kit::enterStatefulView(g, kClipSet, view);
    kit::enterStatefulView(g, kHoleSet, view);
    kit::enterClueView(g, kClues, view);
    kit::enterClueView(g, kDerived, view);
}

}  // namespace

void showBalls27(kit::GameMc& g, const rt::ClipPtr& socket) {
    rt::ClipPtr balls = socket ? socket->child("z27") : nullptr;
    if (!balls) return;
    if (rt::ClipPtr b = balls->child("i1")) b->setVisible(g.flag("i27_hit"));
    if (rt::ClipPtr b = balls->child("i2")) b->setVisible(g.flag("i28_hit"));
}

std::span<const SceneEntry> viewScenes() {
    static const std::vector<SceneEntry> scenes =
        kit::viewEntries<GameMc7>(rowView, kLocks, kLock23, kClips, kHoles, kClues, kPickups);
    return scenes;
}

ViewRows viewRows() { return {kLocks, kLock23, kClips, kHoles, kClues, kPickups, closeUpRows()}; }

}  // namespace wm::levels::level07
