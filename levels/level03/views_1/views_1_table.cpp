// The scene handlers of "zoom1" to "zoom28": the views read from rows, and those of their own.
#include "levels/level03/common/view_rows.h"
#include "levels/level03/scenes/scene_table.h"
#include "levels/level03/views_1/handlers.h"

namespace wm::levels::level03 {

namespace {

// clang-format off
constexpr ViewRow kViews[] = {
    {.view = "zoom1",  .back = "main1", .clueOnEntry = "clue_saw1"},
    {.view = "zoom2",  .back = "main1", .clips = {"m1zoom2"}},
    {.view = "zoom3",  .back = "main1", .clips = {"m1zoom3"}},
    {.view = "zoom5",  .back = "main2", .clueOnEntry = "clue_saw2"},
    {.view = "zoom6",  .back = "main2", .clips = {"m2zoom6"}},
    {.view = "zoom7",  .back = "main2", .clips = {"m2zoom7"}},
    {.view = "zoom9",  .back = "main2", .clips = {"m2zoom9"}},
    {.view = "zoom10", .back = "main2", .clips = {"m2zoom10"}},
    {.view = "zoom11", .back = "main3", .clips = {"m3zoom11"}},
    {.view = "zoom12", .back = "main3", .clips = {"m3zoom12"}},
    {.view = "zoom13", .back = "main3", .clips = {"m3zoom13"}},
    {.view = "zoom14", .back = "main3", .clips = {"m3zoom14"}},
    {.view = "zoom15", .back = "main3", .clips = {"m3zoom15"}},
    {.view = "zoom17", .back = "main3", .clips = {"m3zoom17"}},
    {.view = "zoom18", .back = "main3", .clips = {"m3zoom18"}},
    // the four clues of the code lock of zoom24
    {.view = "zoom20", .back = "main4", .clueOnEntry = "clue_saw3"},
    {.view = "zoom21", .back = "main4", .clueOnEntry = "clue_saw4"},
    {.view = "zoom22", .back = "main4", .clueOnEntry = "clue_saw5"},
    {.view = "zoom23", .back = "main4", .clueOnEntry = "clue_saw6"},
    {.view = "zoom24", .back = "main4", .clips = {"m4zoom24"}},
    {.view = "zoom25", .back = "main4", .clips = {"m4zoom25"}},
    {.view = "zoom26", .back = "main4", .clips = {"m4zoom26"}},
    // the pamphlet's last page tells its clue only after this
    {.view = "zoom27", .back = "main4", .clueOnEntry = "clue_saw15"},
    {.view = "zoom28", .back = "main4", .clips = {"m4zoom28"}},
};
// clang-format on

constexpr SceneEntry kScenes[] = {
    {"zoom4", zoom4Handler}, {"zoom8", zoom8Handler}, {"zoom16", zoom16Handler}, {"zoom19", zoom19Handler},
};

}  // namespace

std::span<const SceneEntry> viewScenes1() { return kScenes; }
std::span<const ViewRow> viewRows1() { return kViews; }

}  // namespace wm::levels::level03
