// The rows of "zoom34" to "zoom47" that the kit's view engines read, and the group's handlers.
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
#include "levels/level06/views/b/views_b.h"

namespace wm::levels::level06 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom34", .clip = "puzz34", .picture = 19, .child = nullptr, .reg = 2},
    {.view = "zoom35", .clip = "puzz35", .picture = 21, .child = nullptr, .reg = 2},
    {.view = "zoom36", .clip = "puzz36", .picture = 11, .child = nullptr, .reg = 2},
};

// clang-format off
constexpr kit::StatefulClip kClips[] = {
    {.view = "zoom37", .clip = "puzz37", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2,
     .rewards = {{{"mc", 14}}}},
    {.view = "zoom38", .clip = "puzz38", .opens = Opens::ByClick, .doneFlag = "puzzlesolved21", .sound = kClickSound,
     .rewards = {{{"mc", 32}}}},
    {.view = "zoom44", .clip = "puzz44", .opens = Opens::ByLock, .solvedLook = ConfirmLook::LastFrame,
     .rewards = {{{"mc", 34}, {"mc1", 35, nullptr, 2}, {"mc2", 36, nullptr, 3}}}},
    {.view = "zoom46", .clip = "puzz46", .opens = Opens::ByLock, .solvedLook = ConfirmLook::LastFrame,
     .rewards = {{{"mc", 38, "battery5"}, {"mc1", 38, "battery6", 2}}}},
};
// clang-format on

// zoom39's first end shows zoom40 once, from the view itself.
void puzz39End(kit::GameMc& game, const rt::ClipPtr&) {
    auto& g = static_cast<GameMc6&>(game);
    if (g.flag("puzzlesolved23")) return;
    g.setFlag("puzzlesolved23");
    if (levelShows(g, "zoom39")) goToRoom(g, "zoom40");
}

// zoom47's box at "a2": its five holes, or on once they are full.
void puzz47Holes(kit::GameMc& game, const rt::ClipPtr& clip) {
    auto& g = static_cast<GameMc6&>(game);
    if (g.flag("puzzlesolved34")) return showLastFrame(clip);
    showHoles(g, clip, 5, "battery_hit");
}

// clang-format off
constexpr kit::StagedClip kStaged[] = {
    // the buckle's drop plays it to its handle at "a2" (frame 103)
    {.view = "zoom39", .clip = "puzz39",
     .stages = {{{.label = "a1", .doneFlag = "opencoin_hit"},
                 {.label = "a2", .doneFlag = "puzzlesolved22", .opens = Opens::ByClick, .clickArea = "h1",
                  .openLabel = "a2", .sound = kClickSound},
                 {.label = "a3", .ownStep = puzz39End}}}},
    // the multimeter's drop plays it to "a2" (frame 9)
    {.view = "zoom43", .clip = "puzz43",
     .stages = {{{.label = "a1", .doneFlag = "voltmeter_hit"},
                 {.label = "a2", .doneFlag = "puzzlesolved26", .opens = Opens::ByClick, .clickArea = "hit",
                  .openLabel = "a2", .sound = kClickSound},
                 {.label = "a3"}}}},
    // opened by its handle to the holes at "a2" (frame 13); the fifth battery plays it on
    {.view = "zoom47", .clip = "puzz47",
     .stages = {{{.label = "a1", .doneFlag = "puzzlesolved33", .opens = Opens::ByClick, .clickArea = "h1",
                  .openLabel = "a1", .sound = kClickSound},
                 {.label = "a2", .ownStep = puzz47Holes},
                 {.label = "a3"}}}},
};
// clang-format on

constexpr kit::StatefulClips kClipSet{.rows = kClips, .lockOf = lockOfView, .dialStem = kDialStem};
constexpr kit::StagedClips kStagedSet{.rows = kStaged, .dialStem = kDialStem};

void rowView(GameMc6& g, const char* label) {
    if (kit::enterPickupView(g, kPickups, label) || kit::enterStatefulView(g, kClipSet, label)) return;
    kit::enterStagedView(g, kStagedSet, label);
}

void zoom41Handler(GameMc6& g) { g.puzzles.buttons41.bind(g.child("puzz41")); }

// Views with steps of their own: the maze, the endless clip, the numbered buttons and the levers.
constexpr SceneEntry kOwn[] = {
    {"zoom33", bindMaze}, {"zoom40", bindEndlessClip}, {"zoom41", zoom41Handler}, {"zoom45", bindLevers45}};

}  // namespace

std::span<const SceneEntry> viewScenes2() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc6>(kOwn, rowView, kPickups, kClips, kStaged);
    return scenes;
}
need_parts::GroupRows need_parts::viewRows2() { return {.scenes = viewScenes2(), .pickups = kPickups, .clips = kClips}; }

void bindRoomCopies2(GameMc6& g, const char* room) {
    const std::string_view r = room;
    if (r == "main3") {
        if (rt::ClipPtr lz37 = g.child("lz37")) lz37->stop();
        kit::bindStatefulCopy(g, kClipSet, g.child("puzz37"));
        bindMaze(g);
    } else if (r == "main4") {
        kit::bindStagedCopy(g, kStagedSet, g.child("puzz47"));
    }
}

void bindEndlessClip(GameMc6& g) {
    bindEnds(
        g.child("puzz40"),
        [&g](const rt::ClipPtr& c) {  // startpuzz40: once zoom39's chain has ended it plays for good
            c->stop();
            if (g.flag("puzzlesolved23")) c->play();
        },
        [](const rt::ClipPtr& c) { c->gotoAndPlay(2); });  // stoppuzz40
}

}  // namespace wm::levels::level06
