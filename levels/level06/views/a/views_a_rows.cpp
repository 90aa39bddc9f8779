// The rows of "zoom1" to "zoom32" that the kit's view engines read, and the group's handlers.
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level06/common/locks.h"
#include "levels/level06/common/need_parts.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/views/a/views_a.h"

namespace wm::levels::level06 {

namespace {

using kit::ConfirmLook;
using kit::Opens;
using kit::Reward;

// The clip itself is the item.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom1", .clip = "puzz1", .picture = 1, .child = nullptr},
    {.view = "zoom2", .clip = "puzz2", .picture = 2, .child = nullptr},
    {.view = "zoom4", .clip = "puzz4", .picture = 4, .child = nullptr},
    {.view = "zoom6", .clip = "puzz6", .picture = 6, .child = nullptr},
    {.view = "zoom8", .clip = "puzz8", .picture = 49, .child = nullptr},
    {.view = "zoom11", .clip = "puzz11", .picture = 10, .child = nullptr},
    {.view = "zoom18", .clip = "puzz18", .picture = 20, .child = nullptr, .reg = 2},
};

// clang-format off
constexpr kit::StatefulClip kClips[] = {
    {.view = "zoom3",  .clip = "puzz3",  .opens = Opens::ByDrop,  .doneFlag = "knife_hit",
     .rewards = {{{"mc", 3}}}},
    {.view = "zoom5",  .clip = "puzz5",  .opens = Opens::ByClick, .doneFlag = "puzzlesolved1", .sound = kClickSound,
     .rewards = {{{"mc", 5}}}},
    // the first end sends the player back to main2, where the door opens
    {.view = "zoom9",  .clip = "puzz9",  .opens = Opens::ByDrop,  .doneFlag = "violetpendrive_hit",
     .returnTo = {.room = "main2", .whileUnset = "puzzlesolved6", .sets = "puzzlesolved6"}},
    {.view = "zoom10", .clip = "puzz10", .opens = Opens::ByDrop,  .doneFlag = "yellowkey_hit",
     .returnTo = {.room = "main2", .whileUnset = "puzzlesolved8", .sets = "puzzlesolved8"}},
    // shown open (its frame 3, the last) once zoom53's clip has ended
    {.view = "zoom12", .clip = "puzz12", .opens = Opens::ByDrop,  .doneFlag = "puzzlesolved53"},
    {.view = "zoom13", .clip = "puzz13", .opens = Opens::ByLock,  .solvedLook = ConfirmLook::LastFrame,
     .rewards = {{{"mc", 44}, {"mc1", 12, nullptr, 2}}}},
    {.view = "zoom14", .clip = "puzz14", .opens = Opens::ByDrop,  .doneFlag = "circuitsymbol_hit"},
    {.view = "zoom21", .clip = "puzz21", .opens = Opens::ByClick, .doneFlag = "puzzlesolved12", .sound = kClickSound,
     .clickArea = "hit"},
    {.view = "zoom22", .clip = "puzz22", .opens = Opens::ByLock,  .solvedLook = ConfirmLook::LastFrame,
     .rewards = {{{"mc", 22}}}},
    {.view = "zoom24", .clip = "puzz24", .opens = Opens::ByClick, .doneFlag = "puzzlesolved14", .sound = kClickSound,
     .rewards = {{{"mc", 23}}}},
    {.view = "zoom26", .clip = "puzz26", .opens = Opens::ByLock,  .solvedLook = ConfirmLook::LastFrame,
     .rewards = {{{"mc", 25}}}},
    // its confirm button stays at frame 1 once open
    {.view = "zoom28", .clip = "puzz28", .opens = Opens::ByLock,  .rewards = {{{"mc", 26}}}},
    {.view = "zoom31", .clip = "puzz31", .opens = Opens::ByLock,  .solvedLook = ConfirmLook::LastFrame,
     .takesOut = {29}, .rewards = {{{"mc", 30, nullptr, 2}}}},
};

// The car's four stages of zoom7: key, rope, fire stick (drop rules), the end.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom7", .clip = "puzz7",
     .stages = {{{.label = "a1", .doneFlag = "carkey_hit"},
                 {.label = "a2", .doneFlag = "rope_hit"},
                 {.label = "a3", .doneFlag = "firestick_hit"},
                 {.label = "a4"}}}},
    // the button's drop plays it to "a2" (frame 8), where a click on btn plays the rest
    {.view = "zoom27", .clip = "puzz27",
     .stages = {{{.label = "a1", .doneFlag = "button_hit"},
                 {.label = "a2", .doneFlag = "puzzlesolved62", .opens = Opens::ByClick, .clickArea = "btn",
                  .openLabel = "a2", .sound = kClickSound},
                 {.label = "a3"}}}},
    {.view = "zoom29", .clip = "puzz29",
     .stages = {{{.label = "a1", .doneFlag = "puzzlesolved17", .opens = Opens::ByClick, .clickArea = "h1",
                  .openLabel = "a1", .sound = kClickSound},
                 {.label = "a2", .doneFlag = "pendrive_hit"},
                 {.label = "a3", .doneFlag = "puzzlesolved18", .opens = Opens::ByClick, .clickArea = "h2",
                  .openLabel = "a3", .sound = kClickSound},
                 {.label = "a4", .rewards = {{{"mc", 27}}}}}}},
};
// clang-format on

constexpr kit::StatefulClips kClipSet{.rows = kClips, .lockOf = lockOfView, .dialStem = kDialStem};
constexpr kit::StagedClips kStagedSet{.rows = kStaged, .dialStem = kDialStem};

void rowView(GameMc6& g, const char* label) {
    if (kit::enterPickupView(g, kPickups, label) || kit::enterStatefulView(g, kClipSet, label)) return;
    kit::enterStagedView(g, kStagedSet, label);
}

void zoom7Handler(GameMc6& g) {
    kit::enterStagedView(g, kStagedSet, "zoom7");
    bindCarBox(g);
}
void zoom30Handler(GameMc6& g) { g.puzzles.tiles30.bind(g.child("puzz30")); }

// Views with steps of their own: the car's text box, the puzzles of zoom15, zoom16, zoom19, zoom20,
// zoom30 and zoom32 and the batteries' box.
constexpr SceneEntry kOwn[] = {
    {"zoom7", zoom7Handler},  {"zoom15", bindColourCounter}, {"zoom16", bindLogicGates}, {"zoom19", bindWires},
    {"zoom20", bindLeverTaps}, {"zoom25", bindBatteriesBox},  {"zoom30", zoom30Handler},  {"zoom32", bindKeypad},
};

}  // namespace

std::span<const SceneEntry> viewScenes1() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc6>(kOwn, rowView, kPickups, kClips, kStaged);
    return scenes;
}
need_parts::GroupRows need_parts::viewRows1() { return {.scenes = viewScenes1(), .pickups = kPickups, .clips = kClips}; }

void bindRoomCopies1(GameMc6& g, const char* room) {
    if (std::string_view(room) == "main2") {
        kit::bindStatefulCopy(g, kClipSet, g.child("puzz12"));
        bindColourCounter(g);
        bindLogicGates(g);
        bindWires(g);
        bindLeverTaps(g);
    }
}

}  // namespace wm::levels::level06
