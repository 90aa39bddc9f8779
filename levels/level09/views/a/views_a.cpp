// The close views of the first two stations, "zoom1" to "zoom23": the wire box, two clue views,
// two four-dial locks, clips that open when an item is used on them, and pick-ups. The puzzles of
// "zoom6" and "zoom20" and the wheels of "zoom8" have steps of their own (common/).
#include "kit/scene/bound_views.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/lock_of_row.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "levels/level09/level09_needs.h"
#include "levels/level09/rooms/room_copies.h"
#include "levels/level09/scenes/scene_table.h"
#include "levels/level09/tables/dial_locks.h"

namespace wm::levels::level09 {

namespace {

using kit::ConfirmLook;
using kit::MultiUse;
using kit::Opens;
using kit::StatefulClip;

// The pick axe has two targets: i35_hit1 opens "zoom10" here, and i35_hit ends the first stage of
// "zoom28" in views_b.cpp, which repeats this pair. Keep the two copies the same.
constexpr MultiUse kPickAxe{35, {"i35_hit", "i35_hit1"}};
// i38_hit ends stage "s2" of "zoom13" below; i38_hit1 opens "zoom31" in views_b.cpp.
constexpr MultiUse kHammer{38, {"i38_hit1", "i38_hit"}};

// Only the view's name is taken from the row, so each row marked Opens::ByLock needs a lock under
// the same name in the dial lock table. The label to play and the click sound are shared by both
// locks.
std::optional<kit::LockSpec> lockOfView(const StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.playLabel = kLockOpens, .clickSound = kDialClick});
}

// Each reward repeats a picture number and taken flag from strInventoryObject(), and the two must
// agree: "zoom14" gives picture 14 with handle_taken, as entry 14 says. The done flags chain the
// views together: "zoom14" waits for i12_hit, and item 12 is the key handed out by "zoom13".
constexpr StatefulClip kOpened[] = {
    // the dial locks: an opened one's button rests pressed in
    {.view = "zoom3",  .back = "main2", .clip = "m2zoom3",  .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2,
     .rewards = {{{"obj1", 1, "spanner_taken", 1}, {"obj2", 57, "operner_taken", 2}}}},
    {.view = "zoom12", .back = "main2", .clip = "m2zoom12", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2,
     .rewards = {{{"obj1", 9, "scale1_taken", 1}}}},
    // opened by a drop rule
    {.view = "zoom4",  .back = "main2", .clip = "m2zoom4",  .doneFlag = "i1_hit",  .rewards = {{{"obj1", 2, "wheel1_taken"}}}},
    {.view = "zoom7",  .back = "main2", .clip = "m2zoom7",  .doneFlag = "i6_hit",  .rewards = {{{"obj1", 3, "wheel2_taken"}}}},
    {.view = "zoom9",  .back = "main2", .clip = "m2zoom9",  .doneFlag = "i7_hit",  .returnTo = {.room = "main2"}},
    {.view = "zoom10", .back = "main2", .clip = "m2zoom10", .doneFlag = "i35_hit1", .rewards = {{{"obj1", 8, "oil_taken"}}},
     .multiUseAtEnd = &kPickAxe},
    {.view = "zoom14", .back = "main2", .clip = "m2zoom14", .doneFlag = "i12_hit", .rewards = {{{"obj1", 14, "handle_taken"}}}},
};
constexpr kit::StatefulClips kOpenedSet{.rows = kOpened, .lockOf = lockOfView, .dialStem = kDialStem};

// The stages run in order, each left when its done flag is set: item 11 ends "s1", the hammer ends
// "s2", and "s3" has no done flag because it is the last and holds key 12. The hammer's two uses
// are looked at on "s3", the stage after the one where it serves.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom13", .back = "main2", .clip = "m2zoom13",
     .stages = {{{.label = "s1", .doneFlag = "i11_hit"},
                 {.label = "s2", .doneFlag = "i38_hit"},
                 {.label = "s3", .multiUse = &kHammer, .rewards = {{{"obj1", 12, "key2_taken"}}}}}}},
};
constexpr kit::StagedClips kStagedSet{.rows = kStaged};

// The clip's prefix follows the room in .back: "zoom21" belongs to main2 as m2zoom21, "zoom22" to
// main3 as m3zoom22.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom15", .back = "main2", .clip = "m2zoom15", .picture = 15, .takenFlag = "circle1_taken", .child = nullptr},
    {.view = "zoom16", .back = "main2", .clip = "m2zoom16", .picture = 16, .takenFlag = "circle2_taken", .child = nullptr},
    {.view = "zoom17", .back = "main2", .clip = "m2zoom17", .picture = 21, .takenFlag = "pipe1_taken", .child = nullptr},
    {.view = "zoom18", .back = "main2", .clip = "m2zoom18", .picture = 22, .takenFlag = "pipe2_taken", .child = nullptr},
    {.view = "zoom19", .back = "main2", .clip = "m2zoom19", .picture = 27, .takenFlag = "bottle_taken", .child = nullptr},
    {.view = "zoom21", .back = "main2", .clip = "m2zoom21", .picture = 29, .takenFlag = "mask1_taken", .child = nullptr},
    {.view = "zoom22", .back = "main3", .clip = "m3zoom22", .picture = 34, .takenFlag = "lamp1_taken", .child = nullptr},
    {.view = "zoom23", .back = "main3", .clip = "m3zoom23", .picture = 35, .takenFlag = "axe_taken", .child = "obj1"},
};

// Both clue flags are progress flags, so Continue remembers that a clue was seen. "zoom5" is where
// the dial setting for "zoom6" is shown.
constexpr kit::ClueView kClues[] = {
    {.view = "zoom2", .back = "main2", .clue = "clue_saw1"},
    {.view = "zoom5", .back = "main2", .clue = "clue_saw2"},
};

// The lantern may be brought to zoom11 again and again: each time its light plays and the clip
// waits for it once more, until the lantern has served at the rock too.
constexpr MultiUse kLantern{54, {"i54_hit", "i54_hit1"}};
// No flag is looked at on the first frame, so the clip waits there on every visit, whether or not
// the lantern was used before.
void bindLanternNook(GameMc9& g, const rt::ClipPtr& clip) {
    kit::bindFirstAndLast(clip, [](const rt::ClipPtr& c) { c->stop(); },
                          [&g](const rt::ClipPtr& c) {
                              c->stop();
                              g.enabletrue();
                              g.multiUseStep(kLantern.picture, {kLantern.uses[0], kLantern.uses[1]});
                              // Going back to the first frame comes last, after both uses have
                              // been looked at; without it the clip would rest on its last frame
                              // and could not wait for the lantern again.
                              c->gotoAndStop(1);
                          });
}

// clang-format off
constexpr kit::BoundView<GameMc9> kBound[] = {
    {.view = "zoom1",  .back = "main1", .clip = "m1zoom1",  .bind = bindWireBox},
    {.view = "zoom6",  .back = "main2", .clip = "m2zoom6",  .bind = bindDrawingBox},
    {.view = "zoom8",  .back = "main2", .clip = "m2zoom8",  .bind = bindWheels},
    {.view = "zoom11", .back = "main2", .clip = "m2zoom11", .bind = bindLanternNook},
    {.view = "zoom20", .back = "main2", .clip = "m2zoom20", .bind = bindWheelSwap},
};
// clang-format on
void rowView(GameMc9& g, const char* label) {
    // The first table that takes the label ends the search, so a view listed in two tables would
    // be entered from the earlier one only. A new table needs a line here as well as in
    // viewScenes1() and viewRows1().
    if (kit::enterBoundView(g, kBound, label)) return;
    if (kit::enterStatefulView(g, kOpenedSet, label)) return;
    if (kit::enterStagedView(g, kStagedSet, label)) return;
    if (kit::enterPickupView(g, kPickups, label)) return;
    kit::enterClueView(g, kClues, label);
}

}  // namespace

std::span<const SceneEntry> viewScenes1() {
    // Built on the first call and kept until the program ends, which keeps the returned span
    // valid.
    static const std::vector<SceneEntry> scenes =
        kit::viewEntries<GameMc9>(rowView, kBound, kOpened, kStaged, kPickups, kClues);
    return scenes;
}
// The values go in by position, so their order must follow the fields of GroupRows, not the order
// in which rowView tries the tables.
GroupRows viewRows1() { return {kOpened, kStaged, kPickups, kClues, kBound}; }

// Only the clip is passed, not a label, and the first table that binds it stops the rest. Pick-ups
// and clue views are not tried here.
bool bindCopy1(GameMc9& g, const rt::ClipPtr& clip) {
    return kit::bindBoundCopy(g, kBound, clip) || kit::bindStatefulCopy(g, kOpenedSet, clip) ||
           kit::bindStagedCopy(g, kStagedSet, clip);
}

}  // namespace wm::levels::level09
