// The scene handlers of "iner1" to "iner18": the clue close-ups and the clips with steps of their
// own on the kit's engines, with the stateful clips the groups share. An item close-up records no
// resume point and leaves the back arrow where it was.
#include "kit/scene/clue_views.h"
#include "levels/level03/close_ups/handlers.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/scenes/scene_table.h"

namespace wm::levels::level03 {

namespace {

// clang-format off
constexpr kit::ClueView kClues[] = {
    {.view = "iner3", .clue = "clue_saw7"},   // the bill
    {.view = "iner5", .clue = "clue_saw8"},   // the peacock
    {.view = "iner6", .clue = "clue_saw9"},   // the attrape soleil
    {.view = "iner7", .clue = "clue_saw10"},  // the frame
};

constexpr BoundView kBound[] = {
    {.view = "iner4",  .clip = "iner4mc",  .bind = bindPamphlet4},
    {.view = "iner8",  .clip = "iner8mc",  .bind = bindToy8},
    {.view = "iner10", .clip = "iner10mc", .bind = bindPlayer10},
    {.view = "iner12", .clip = "iner12mc", .bind = bindBillMachine12},
    {.view = "iner14", .clip = "iner14mc", .bind = bindToy14},
    {.view = "iner18", .clip = "m4zoom45", .bind = bindScale18},
};
// clang-format on

void rowView(GameMc3& g, const char* label) {
    if (kit::enterBoundView(g, kBound, label) || kit::enterClueView(g, kClues, label)) return;
    sharedView(g, label);
}

}  // namespace

std::span<const SceneEntry> closeUpScenes() {
    static const std::vector<SceneEntry> scenes = groupViews(rowView, "iner", 1, 18, kBound, kClues);
    return scenes;
}
ViewTables closeUpTables() { return {kClues, {}}; }

}  // namespace wm::levels::level03
