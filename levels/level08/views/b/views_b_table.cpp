// Close views "zoom23" to "zoom40": each binds its clips by their rows (common/view_clips.cpp).
#include "levels/level08/common/view_clips.h"
#include "levels/level08/game_mc8.h"
#include "levels/level08/scenes/scene_table.h"

namespace wm::levels::level08 {

namespace {

// Takes the label as a parameter, so one function can serve all fifteen rows below.
void view(GameMc8& g, const char* label) { enterView(g, label); }

// The labels run from "zoom34" straight to "zoom38": "zoom35", "zoom36" and "zoom37" have no row
// here.
constexpr SceneEntry kScenes[] = {
    {"zoom23", nullptr, view}, {"zoom24", nullptr, view}, {"zoom25", nullptr, view}, {"zoom26", nullptr, view},
    {"zoom27", nullptr, view}, {"zoom28", nullptr, view}, {"zoom29", nullptr, view}, {"zoom30", nullptr, view},
    {"zoom31", nullptr, view}, {"zoom32", nullptr, view}, {"zoom33", nullptr, view}, {"zoom34", nullptr, view},
    {"zoom38", nullptr, view}, {"zoom39", nullptr, view}, {"zoom40", nullptr, view},
};

}  // namespace

// The span points into an array of static storage, so it stays valid after the return.
std::span<const SceneEntry> viewScenes2() { return kScenes; }

}  // namespace wm::levels::level08
