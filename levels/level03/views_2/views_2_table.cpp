// The scene handlers of "zoom29" to "zoom60": the views read from rows, and those of their own.
#include "levels/level03/common/view_rows.h"
#include "levels/level03/scenes/scene_table.h"
#include "levels/level03/views_2/handlers.h"

namespace wm::levels::level03 {

namespace {

// clang-format off
constexpr ViewRow kViews[] = {
    {.view = "zoom29", .back = "main4", .clips = {"m4zoom29"}},
    {.view = "zoom30", .back = "main4", .clips = {"m4zoom30"}},
    {.view = "zoom31", .back = "main4", .clips = {"m4zoom31"}},
    {.view = "zoom32", .back = "main4", .clips = {"m4zoom32"}},
    {.view = "zoom33", .back = "main4", .clips = {"m4zoom33"}},
    {.view = "zoom34", .back = "main4", .clips = {"m4zoom34"}},
    {.view = "zoom35", .back = "main4", .clips = {"m4zoom35"}},
    {.view = "zoom36", .back = "main4", .clips = {"m4zoom36"}},
    {.view = "zoom38", .back = "main4", .clips = {"m4zoom38"}},
    {.view = "zoom39", .back = "main4", .clips = {"m4zoom39"}},
    {.view = "zoom40", .back = "main4", .clips = {"m4zoom40"}},
    {.view = "zoom41", .back = "main4", .clips = {"m4zoom41"}},
    {.view = "zoom42", .back = "main4", .clips = {"m4zoom42"}},
    {.view = "zoom43", .back = "main4", .clips = {"m4zoom43"}},
    {.view = "zoom44", .back = "main4", .clips = {"m4zoom44"}},
    {.view = "zoom46", .back = "main4", .clips = {"m4zoom46"}},
    {.view = "zoom47", .back = "main4", .clips = {"m4zoom47"}},
    {.view = "zoom49", .back = "main5", .clips = {"m5zoom49"}},
    {.view = "zoom51", .back = "main5", .clips = {"m5zoom51"}},
    {.view = "zoom53", .back = "main5", .clips = {"m5zoom53"}},
    {.view = "zoom54", .back = "main5", .clips = {"m5zoom54"}},
    {.view = "zoom57", .back = "main5", .clips = {"m5zoom57"}},
    {.view = "zoom58", .back = "main5", .clips = {"m5zoom58"}},
};
// clang-format on

constexpr SceneEntry kScenes[] = {
    {"zoom37", zoom37Handler}, {"zoom48", zoom48Handler}, {"zoom50", zoom50Handler}, {"zoom52", zoom52Handler},
    {"zoom55", zoom55Handler}, {"zoom56", zoom56Handler}, {"zoom59", zoom59Handler}, {"zoom60", zoom60Handler},
};

}  // namespace

// Eight labels whose views run code of their own; zoom50Handler, for one, sets backFrame, binds
// its slide puzzle and then the hint button, which a row of kViews has no fields for. The labels
// here and those in kViews do not overlap: "zoom37" is only here, "zoom38" only there. Keep it so
// when a view moves from one table to the other, by deleting its old entry.
std::span<const SceneEntry> viewScenes2() { return kScenes; }
// The other 23 views, each told by its back frame and one clip. With the eight handlers they make
// 31 of the 32 numbers from 29 to 60; "zoom45" is in neither table. The span views a constant
// array, so it stays valid for the whole run.
std::span<const ViewRow> viewRows2() { return kViews; }

}  // namespace wm::levels::level03
