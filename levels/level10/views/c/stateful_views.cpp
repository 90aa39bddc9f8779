// Close views of rooms 4 and 5 that are rows of the kit's engines: dial locks, drop targets and
// puzzles whose last frame hands out what lay inside, the stick to pick up and the views whose
// visit is a clue; and the group's scene table, made from these rows.
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/common/own_steps.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

namespace {

// A lock whose clue paper was read takes it out of the bar as it offers its reward.
constexpr kit::StatefulClip kViews[] = {
    {.view = "zoom36", .clip = "puzz36", .doneFlag = "walkstick_hit", .rewards = inMc(21)},
    kit::lockedClip({.view = "zoom37", .clip = "puzz37", .takesOut = {21}, .rewards = inMc(22)}),
    {.view = "zoom38", .clip = "puzz38", .doneFlag = "puzzlesolved22",
     .holes = {.flagStem = "diamond_hit", .holes = 4}, .rewards = inMc(23)},
    kit::lockedClip({.view = "zoom41", .clip = "puzz41", .rewards = inMc(24)}),
    kit::lockedClip({.view = "zoom42", .clip = "puzz42", .takesOut = {38}, .rewards = inMc(25)}),
    {.view = "zoom43", .clip = "puzz43", .doneFlag = "lever_hit"},
    kit::lockedClip({.view = "zoom45", .clip = "puzz45", .rewards = inMc(26)}),
    {.view = "zoom46", .clip = "puzz46", .doneFlag = "puzzlesolved41", .whileWaiting = armGlass46,
     .rewards = inMc(27)},
    {.view = "zoom47", .clip = "puzz47", .doneFlag = "screwdriverplus_hit", .rewards = inMc(28)},
    {.view = "zoom48", .clip = "puzz48", .doneFlag = "firesymbol_hit"},
    kit::lockedClip({.view = "zoom49", .clip = "puzz49", .rewards = inMc(29)}),
    {.view = "zoom50", .clip = "puzz50", .doneFlag = "handle_hit", .rewards = inMc(30)},
    // the spanner opens it to "a2", the slide's stage; solved, both rewards at once, either taken first
    {.view = "zoom52", .clip = "puzz52", .doneFlag = "spanner_hit",
     .stop = {.label = "a2", .doneFlag = "puzzlesolved426", .whileWaiting = startSlide52},
     .rewards = {{{.child = "mc", .picture = 32}, {.child = "mc1", .picture = 33, .reg = 2}}}},
    {.view = "zoom53", .clip = "puzz53", .doneFlag = "trianglesymbol_hit"},
    kit::lockedClip({.view = "zoom55", .clip = "puzz55", .rewards = inMc(34)}),
    {.view = "zoom56", .clip = "puzz56", .doneFlag = "knife_hit", .rewards = inMc(35)},
};

constexpr kit::StatefulClips kSet = houseClips(kViews);

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom35", .clip = "puzz35", .picture = 20, .takenFlag = "walkstick", .child = nullptr},
};

// zoom41: the levers are its lock's clue; zoom44 and zoom54 with the triangle in place: the clues of
// zoom55's lock
constexpr kit::ClueView kLooks[] = {
    {.view = "zoom41", .clue = "puzzlesolved58", .needs = kLeverFlags},
    {.view = "zoom44", .clue = "puzzlesolved59"},
    {.view = "zoom54", .clue = "puzzlesolved62"},
    {.view = "zoom55", .clue = "puzzlesolved63", .needs = {"trianglesymbol_hit", "puzzlesolved62"}},
};

// zoom57 to zoom67 show their art and back arrow only
constexpr const char* kPlain[] = {"zoom57", "zoom58", "zoom59", "zoom60", "zoom61", "zoom62",
                                  "zoom63", "zoom64", "zoom65", "zoom66", "zoom67"};

void zoom51Handler(GameMc10& g) { g.puzzles.swap51.bind(g.child("puzz51")); }  // the sixteen-tile swap

}  // namespace

void enterStatefulViewC(GameMc10& g, const char* view) {
    if (!kit::enterStatefulView(g, kSet, view)) kit::enterPickupView(g, kPickups, view);
    kit::enterClueView(g, kLooks, view);
}

// midpuzz52, after the kit's stop and input back
void startSlide52(kit::GameMc& g, const rt::ClipPtr& clip) { static_cast<GameMc10&>(g).puzzles.slide52.start(clip); }

std::span<const SceneEntry> viewScenesC() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc10>(
        {{"zoom34", zoom34Handler}, {"zoom37", zoom37Handler}, {"zoom39", zoom39Handler}, {"zoom40", zoom40Handler},
         {"zoom51", zoom51Handler}},
        enterStatefulViewC, kViews, kPickups, kLooks, kPlain);
    return scenes;
}

ViewRows viewRowsC() { return {kViews, kPickups}; }

}  // namespace wm::levels::level10
