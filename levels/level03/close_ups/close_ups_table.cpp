// The scene handlers of "iner1" to "iner18". An item close-up records no resume point and leaves
// the back arrow where it was.
#include "levels/level03/close_ups/handlers.h"
#include "levels/level03/common/view_rows.h"
#include "levels/level03/scenes/scene_table.h"

namespace wm::levels::level03 {

namespace {

// clang-format off
constexpr ViewRow kCloseUps[] = {
    {.view = "iner1",  .back = nullptr, .clips = {"iner1mc"}},   // the sand bag takes the scissor
    {.view = "iner2",  .back = nullptr, .clips = {"iner2mc"}},   // the bill book
    {.view = "iner3",  .back = nullptr, .clueOnEntry = "clue_saw7"},
    {.view = "iner5",  .back = nullptr, .clueOnEntry = "clue_saw8"},
    {.view = "iner6",  .back = nullptr, .clueOnEntry = "clue_saw9"},
    {.view = "iner7",  .back = nullptr, .clueOnEntry = "clue_saw10"},
    {.view = "iner9",  .back = nullptr, .clips = {"iner9mc"}},   // the locket
    {.view = "iner11", .back = nullptr, .clips = {"iner11mc"}},  // the first box
    {.view = "iner13", .back = nullptr, .clips = {"iner13mc"}},  // the second box
    {.view = "iner15", .back = nullptr, .clips = {"iner15mc"}},  // the three papers
    {.view = "iner16", .back = nullptr, .clips = {"iner16mc"}},
    {.view = "iner17", .back = nullptr, .clips = {"iner17mc"}},
};
// clang-format on

constexpr SceneEntry kScenes[] = {
    {"iner4", iner4Handler},   {"iner8", iner8Handler},   {"iner10", iner10Handler},
    {"iner12", iner12Handler}, {"iner14", iner14Handler}, {"iner18", iner18Handler},
};

}  // namespace

std::span<const SceneEntry> closeUpScenes() { return kScenes; }
std::span<const ViewRow> closeUpRows() { return kCloseUps; }

}  // namespace wm::levels::level03
