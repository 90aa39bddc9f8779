// The rows of "zoom48" to "zoom58" that the kit's view engines read, and the group's handlers.
#include <string_view>

#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level06/common/locks.h"
#include "levels/level06/common/need_parts.h"
#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/views/c/views_c.h"

namespace wm::levels::level06 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom52", .clip = "puzz52", .picture = 9, .child = nullptr},
    {.view = "zoom56", .clip = "puzz56", .picture = 8, .child = nullptr},
};

// clang-format off
constexpr kit::StatefulClip kClips[] = {
    {.view = "zoom50", .clip = "puzz50", .opens = Opens::ByClick, .doneFlag = "puzzlesolved35", .sound = kClickSound,
     .rewards = {{{"mc", 41}}}},
    {.view = "zoom51", .clip = "puzz51", .opens = Opens::ByLock, .solvedLook = ConfirmLook::LastFrame,
     .takesOut = {41}, .rewards = {{{"mc", 16}}}},
    {.view = "zoom55", .clip = "puzz55", .opens = Opens::ByLock, .solvedLook = ConfirmLook::LastFrame,
     .rewards = {{{"mc1", 18, nullptr, 2}, {"mc2", 47, nullptr, 3}}}},
};

// zoom49's dots at "a2", between its two click-opened stages.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom49", .clip = "puzz49",
     .stages = {{{.label = "a1", .doneFlag = "puzzlesolved48", .opens = Opens::ByClick, .clickArea = "hit",
                  .openLabel = "a1", .sound = kClickSound},
                 {.label = "a2", .ownStep = armDotPath},
                 {.label = "a3", .doneFlag = "puzzlesolved50", .opens = Opens::ByClick, .clickArea = "h1",
                  .openLabel = "a3", .sound = kClickSound},
                 {.label = "a4"}}}},
};
// clang-format on

constexpr kit::StatefulClips kClipSet{.rows = kClips, .lockOf = lockOfView, .dialStem = kDialStem};
// zoom49 and main4's copy of puzz49 both run from these rows, so a change to a stage or its done
// flag reaches the close view and the room together.
constexpr kit::StagedClips kStagedSet{.rows = kStaged, .dialStem = kDialStem};

// Offers the label to one row table after another and stops at the first that takes it. For
// "zoom55" the pick-ups decline and kClips takes it; "zoom49" falls through both to the staged
// rows, whose result nobody checks.
void rowView(GameMc6& g, const char* label) {
    if (kit::enterPickupView(g, kPickups, label) || kit::enterStatefulView(g, kClipSet, label)) return;
    kit::enterStagedView(g, kStagedSet, label);
}

// Views with steps of their own: the two buttons, the spanners, the button box, the rod and the
// final door.
constexpr SceneEntry kOwn[] = {
    {"zoom48", bindTwoButtons}, {"zoom53", bindSpanners},  {"zoom54", bindButtonBox},
    {"zoom57", bindRod},        {"zoom58", bindFinalDoor},
};

}  // namespace

// The four tables name each of zoom48 to zoom58 once: five in kOwn, two pick-ups, three clips and
// one staged. The list is built on the first call and kept, so the returned span stays valid.
std::span<const SceneEntry> viewScenes3() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc6>(kOwn, rowView, kPickups, kClips, kStaged);
    return scenes;
}
// Staged rows are not passed on, so what zoom49's clip must hold is written out by hand in the
// needs table.
need_parts::GroupRows need_parts::viewRows3() { return {.scenes = viewScenes3(), .pickups = kPickups, .clips = kClips}; }

// Rooms are compared by their text, and a name other than these three binds nothing. The room must
// not be null, since string_view reads it up to its terminator.
void bindRoomCopies3(GameMc6& g, const char* room) {
    const std::string_view r = room;
    if (r == "main4") {
        // main4 holds two copies: puzz49 is driven by the staged rows, puzz48 by its own
        // callbacks.
        kit::bindStagedCopy(g, kStagedSet, g.child("puzz49"));
        bindTwoButtons(g);
    } else if (r == "main5") {
        bindButtonBox(g);
    } else if (r == "main6") {
        bindFinalDoor(g);
    }
}

}  // namespace wm::levels::level06
