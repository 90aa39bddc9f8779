// The scene handlers of "zoom1" to "zoom28": the clue and pick-up views on the kit's engines, the
// views read from the level's rows, and those of their own.
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/common/clip_rows.h"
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

// clang-format on

void clueView(GameMc3& g, const char* label) { kit::enterClueView(g, kClues, label); }
void pickupView(GameMc3& g, const char* label) { kit::enterPickupView(g, kPickups, label); }

// clang-format off
constexpr SceneEntry kScenes[] = {
    {"zoom1", nullptr, clueView},   {"zoom2", nullptr, statefulView},       {"zoom3", nullptr, pickupView}, {"zoom4", zoom4Handler},
    {"zoom5", nullptr, clueView},   {"zoom6", nullptr, statefulView},       {"zoom7", nullptr, statefulView},       {"zoom8", zoom8Handler},
    {"zoom9", nullptr, statefulView},       {"zoom10", nullptr, codeLockView},      {"zoom11", nullptr, pickupView}, {"zoom12", nullptr, statefulView},
    {"zoom13", nullptr, statefulView},      {"zoom14", nullptr, statefulView},      {"zoom15", nullptr, statefulView},      {"zoom16", zoom16Handler},
    {"zoom17", nullptr, statefulView},      {"zoom18", nullptr, statefulView},      {"zoom19", zoom19Handler},      {"zoom20", nullptr, clueView},
    {"zoom21", nullptr, clueView},  {"zoom22", nullptr, clueView},  {"zoom23", nullptr, clueView},  {"zoom24", nullptr, codeLockView},
    {"zoom25", nullptr, statefulView},      {"zoom26", nullptr, statefulView},      {"zoom27", nullptr, clueView},  {"zoom28", nullptr, statefulView},
};
// clang-format on

}  // namespace

std::span<const SceneEntry> viewScenes1() { return kScenes; }
ViewTables viewTables1() { return {kClues, kPickups}; }
std::span<const kit::ClueView> clueViewRows1() { return kClues; }

}  // namespace wm::levels::level03
