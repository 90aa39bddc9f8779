// The scene handlers of "iner1" to "iner18": the clue close-ups and the containers on the kit's
// engines, and those of their own. An item close-up records no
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
// clang-format on

void clueView(GameMc3& g, const char* label) { kit::enterClueView(g, kClues, label); }

constexpr SceneEntry kScenes[] = {
    {"iner1", nullptr, statefulView},      {"iner2", nullptr, statefulView},      {"iner3", nullptr, clueView},
    {"iner4", iner4Handler},       {"iner5", nullptr, clueView},  {"iner6", nullptr, clueView},
    {"iner7", nullptr, clueView},  {"iner8", iner8Handler},       {"iner9", nullptr, statefulView},
    {"iner10", iner10Handler},     {"iner11", nullptr, statefulView},     {"iner12", iner12Handler},
    {"iner13", nullptr, statefulView},     {"iner14", iner14Handler},     {"iner15", nullptr, statefulView},
    {"iner16", nullptr, statefulView},     {"iner17", nullptr, statefulView},     {"iner18", iner18Handler},
};

}  // namespace

std::span<const SceneEntry> closeUpScenes() { return kScenes; }
ViewTables closeUpTables() { return {kClues, {}}; }

}  // namespace wm::levels::level03
