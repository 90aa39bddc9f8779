// The scene handlers of "zoom29" to "zoom60": the pick-up views on the kit's engine, the views
// read from the level's rows, and those of their own.
#include "kit/scene/pickup_views.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/common/clip_rows.h"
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

// clang-format on

void pickupView(GameMc3& g, const char* label) { kit::enterPickupView(g, kPickups, label); }

// clang-format off
constexpr SceneEntry kScenes[] = {
    {"zoom29", nullptr, statefulView},       {"zoom30", nullptr, statefulView},       {"zoom31", nullptr, statefulView},
    {"zoom32", nullptr, pickupView}, {"zoom33", nullptr, pickupView}, {"zoom34", nullptr, pickupView},
    {"zoom35", nullptr, pickupView}, {"zoom36", nullptr, pickupView}, {"zoom37", zoom37Handler},
    {"zoom38", nullptr, codeLockView},       {"zoom39", nullptr, statefulView},       {"zoom40", nullptr, pickupView},
    {"zoom41", nullptr, pickupView}, {"zoom42", nullptr, pickupView}, {"zoom43", nullptr, pickupView},
    {"zoom44", nullptr, pickupView}, {"zoom46", nullptr, statefulView},       {"zoom47", nullptr, codeLockView},
    {"zoom48", zoom48Handler},       {"zoom49", nullptr, codeLockView},       {"zoom50", nullptr, puzzleView},
    {"zoom51", nullptr, statefulView},       {"zoom52", zoom52Handler},       {"zoom53", nullptr, statefulView},
    {"zoom54", nullptr, statefulView},       {"zoom55", nullptr, puzzleView},       {"zoom56", nullptr, puzzleView},
    {"zoom57", nullptr, statefulView},       {"zoom58", nullptr, statefulView},       {"zoom59", zoom59Handler},
    {"zoom60", zoom60Handler},
};
// clang-format on

}  // namespace

std::span<const SceneEntry> viewScenes2() { return kScenes; }
ViewTables viewTables2() { return {{}, kPickups}; }

}  // namespace wm::levels::level03
