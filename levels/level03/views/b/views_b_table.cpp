// The scene handlers of "zoom29" to "zoom60": the pick-up and bound views on the kit's engines, with
// the stateful clips and code locks the groups share.
#include "kit/scene/hint_button.h"
#include "kit/scene/pickup_views.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/scenes/scene_table.h"
#include "levels/level03/views/b/handlers.h"

namespace wm::levels::level03 {

namespace {

// The clip is the item. The first chain is gone too once used at zoom37, which needs it taken.
// clang-format off
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom32", .back = "main4", .clip = "m4zoom32", .picture = 21, .child = nullptr},
    {.view = "zoom33", .back = "main4", .clip = "m4zoom33", .picture = 22, .child = nullptr},
    {.view = "zoom34", .back = "main4", .clip = "m4zoom34", .picture = 23, .child = nullptr},
    {.view = "zoom35", .back = "main4", .clip = "m4zoom35", .picture = 24, .child = nullptr},
    {.view = "zoom36", .back = "main4", .clip = "m4zoom36", .picture = 25, .child = nullptr},
    {.view = "zoom40", .back = "main4", .clip = "m4zoom40", .picture = 27, .child = nullptr},
    {.view = "zoom41", .back = "main4", .clip = "m4zoom41", .picture = 28, .child = nullptr},
    {.view = "zoom42", .back = "main4", .clip = "m4zoom42", .picture = 29, .child = nullptr},
    {.view = "zoom43", .back = "main4", .clip = "m4zoom43", .picture = 30, .child = nullptr},
    {.view = "zoom44", .back = "main4", .clip = "m4zoom44", .picture = 31, .child = nullptr},
};

// The kit's puzzles (their rows in tables/puzzles) and the clips with steps of their own; zoom50
// with the hint button that opens once the clue paper was read.
constexpr kit::HintButton kHint50 = {.clueFlag = "cluepaper1_clicked", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"};

constexpr BoundView kBound[] = {
    {.view = "zoom37", .back = "main4", .clip = "m4zoom37", .bind = bindMachine37},
    {.view = "zoom48", .back = "main5", .clip = "m5zoom48", .bind = bindButtons48},
    {.view = "zoom50", .back = "main5", .clip = "m5zoom50", .bind = [](GameMc3& g, const rt::ClipPtr& c) {
         g.puzzles.slide50.bind(c);
         kit::bindHintButton(g, g.child("hint_btn"), kHint50);
     }},
    {.view = "zoom52", .back = "main5", .clip = "m5zoom52", .bind = bindCoinSlot52},
    {.view = "zoom55", .back = "main4", .clip = "m5zoom55",
     .bind = [](GameMc3& g, const rt::ClipPtr& c) { g.puzzles.sequence55.bind(c); }},
    {.view = "zoom56", .back = "main5", .clip = "m5zoom56",
     .bind = [](GameMc3& g, const rt::ClipPtr& c) { g.puzzles.rings56.bind(c); }},
    {.view = "zoom59", .back = "main5", .clip = "m5zoom59", .bind = bindFolders59},
    // the way into "main7"
    {.view = "zoom60", .back = "main6", .clip = "main7", .bind = [](GameMc3&, const rt::ClipPtr& c) { markButton(c); }},
};
// clang-format on

void rowView(GameMc3& g, const char* label) {
    if (kit::enterBoundView(g, kBound, label) || kit::enterPickupView(g, kPickups, label)) return;
    sharedView(g, label);
}

}  // namespace

std::span<const SceneEntry> viewScenes2() {
    static const std::vector<SceneEntry> scenes = groupViews(rowView, "zoom", 29, 60, kBound, kPickups);
    return scenes;
}
ViewTables viewTables2() { return {{}, kPickups}; }

}  // namespace wm::levels::level03
