// The scene handlers of "zoom1" to "zoom28": the clue, pick-up, door and bound views on the kit's
// engines, with the stateful clips and code locks the groups share.
#include "kit/scene/clue_views.h"
#include "kit/scene/hint_button.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/scenes/scene_table.h"
#include "levels/level03/views/a/handlers.h"

namespace wm::levels::level03 {

namespace {

// clang-format off
constexpr kit::ClueView kClues[] = {
    {.view = "zoom1",  .back = "main1", .clue = "clue_saw1"},
    {.view = "zoom5",  .back = "main2", .clue = "clue_saw2"},
    // the four clues of the code lock of zoom24
    {.view = "zoom20", .back = "main4", .clue = "clue_saw3"},
    {.view = "zoom21", .back = "main4", .clue = "clue_saw4"},
    {.view = "zoom22", .back = "main4", .clue = "clue_saw5"},
    {.view = "zoom23", .back = "main4", .clue = "clue_saw6"},
    // the pamphlet's last page tells its clue only after this
    {.view = "zoom27", .back = "main4", .clue = "clue_saw15"},
};

// the clip is the item
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom3",  .back = "main1", .clip = "m1zoom3",  .picture = 2, .child = nullptr},
    {.view = "zoom11", .back = "main3", .clip = "m3zoom11", .picture = 7, .child = nullptr},
};

// The doors of "main1" and "main2": each takes two items in a fixed order (the drop rules), one
// stage each, and once open sends the player back to its room, where the way on shows.
void backToMain1(kit::GameMc& g, const rt::ClipPtr&) { goToRoom(g, "main1"); }
void backToMain2(kit::GameMc& g, const rt::ClipPtr&) { goToRoom(g, "main2"); }
constexpr kit::StagedClip kDoors[] = {
    {.view = "zoom4", .back = "main1", .clip = "m1zoom4",
     .stages = {{{.label = "s1", .doneFlag = "i1_hit"}, {.label = "s2", .doneFlag = "i2_hit"},
                 {.label = "s3", .ownStep = backToMain1}}}},
    {.view = "zoom8", .back = "main2", .clip = "m2zoom8",
     .stages = {{{.label = "s1", .doneFlag = "i4_hit"}, {.label = "s2", .doneFlag = "i3_hit"},
                 {.label = "s3", .ownStep = backToMain2}}}},
};
constexpr kit::StagedClips kDoorSet{.rows = kDoors};

// zoom16: the ten-tile swap on the kit's engine (its row in tables/puzzles), with the hint button
// that opens once the clue paper was read
constexpr kit::HintButton kHint16 = {.clueFlag = "cluepaper3_clicked", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"};

constexpr BoundView kBound[] = {
    {.view = "zoom16", .back = "main3", .clip = "m3zoom16", .bind = [](GameMc3& g, const rt::ClipPtr& c) {
         g.puzzles.tileSwap16.bind(c);
         kit::bindHintButton(g, g.child("hint_btn"), kHint16);
     }},
    {.view = "zoom19", .back = "main3", .clip = "m3zoom19", .bind = bindLift19},
};
// clang-format on

void rowView(GameMc3& g, const char* label) {
    if (kit::enterBoundView(g, kBound, label) || kit::enterStagedView(g, kDoorSet, label)) return;
    if (kit::enterClueView(g, kClues, label) || kit::enterPickupView(g, kPickups, label)) return;
    sharedView(g, label);
}

}  // namespace

std::span<const SceneEntry> viewScenes1() {
    static const std::vector<SceneEntry> scenes = groupViews(rowView, "zoom", 1, 28, kBound, kDoors, kClues, kPickups);
    return scenes;
}
ViewTables viewTables1() { return {kClues, kPickups}; }

}  // namespace wm::levels::level03
