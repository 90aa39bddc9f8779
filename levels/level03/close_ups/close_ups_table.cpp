// The scene handlers of "iner1" to "iner18": the clue close-ups on the kit's engine, the
// containers read from the level's rows, and those of their own. An item close-up records no
// resume point and leaves the back arrow where it was.
#include "kit/scene/clue_views.h"
#include "levels/level03/close_ups/handlers.h"
#include "levels/level03/common/view_rows.h"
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

constexpr ViewRow kCloseUps[] = {
    {.view = "iner1",  .back = nullptr, .clips = {"iner1mc"}},   // the sand bag takes the scissor
    {.view = "iner2",  .back = nullptr, .clips = {"iner2mc"}},   // the bill book
    {.view = "iner9",  .back = nullptr, .clips = {"iner9mc"}},   // the locket
    {.view = "iner11", .back = nullptr, .clips = {"iner11mc"}},  // the first box
    {.view = "iner13", .back = nullptr, .clips = {"iner13mc"}},  // the second box
    {.view = "iner15", .back = nullptr, .clips = {"iner15mc"}},  // the three papers
    {.view = "iner16", .back = nullptr, .clips = {"iner16mc"}},
    {.view = "iner17", .back = nullptr, .clips = {"iner17mc"}},
};
// clang-format on

std::span<const ViewRow> closeUps() { return kCloseUps; }
void clueView(GameMc3& g, const char* label) { kit::enterClueView(g, kClues, label); }

constexpr auto kRow = rowView<closeUps>;

constexpr SceneEntry kScenes[] = {
    {"iner1", nullptr, kRow},      {"iner2", nullptr, kRow},      {"iner3", nullptr, clueView},
    {"iner4", iner4Handler},       {"iner5", nullptr, clueView},  {"iner6", nullptr, clueView},
    {"iner7", nullptr, clueView},  {"iner8", iner8Handler},       {"iner9", nullptr, kRow},
    {"iner10", iner10Handler},     {"iner11", nullptr, kRow},     {"iner12", iner12Handler},
    {"iner13", nullptr, kRow},     {"iner14", iner14Handler},     {"iner15", nullptr, kRow},
    {"iner16", nullptr, kRow},     {"iner17", nullptr, kRow},     {"iner18", iner18Handler},
};

}  // namespace

std::span<const SceneEntry> closeUpScenes() { return kScenes; }

}  // namespace wm::levels::level03
