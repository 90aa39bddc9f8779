// Close views "zoom1" to "zoom20": each binds its clips by their rows (common/view_clips.cpp).
#include "levels/level08/common/view_clips.h"
#include "levels/level08/game_mc8.h"
#include "levels/level08/scenes/scene_table.h"

namespace wm::levels::level08 {

namespace {

void view(GameMc8& g, const char* label) { enterView(g, label); }

// Seen with the paper clicked, "zoom13" makes the lock of "zoom18" answer.
void zoom18Handler(GameMc8& g) {
    if (g.flag("clue_saw1") && g.flag("paper1_clicked")) g.setFlag("puz16_Corrected");
    enterView(g, "zoom18");
}

void zoom13Handler(GameMc8& g) {
    enterView(g, "zoom13");
    g.setFlag("clue_saw1");
}

constexpr SceneEntry kScenes[] = {
    {"zoom1", nullptr, view},  {"zoom2", nullptr, view},  {"zoom3", nullptr, view},  {"zoom4", nullptr, view},
    {"zoom5", nullptr, view},  {"zoom6", nullptr, view},  {"zoom7", nullptr, view},  {"zoom8", nullptr, view},
    {"zoom9", nullptr, view},  {"zoom10", nullptr, view}, {"zoom12", nullptr, view}, {"zoom13", zoom13Handler},
    {"zoom14", nullptr, view}, {"zoom15", nullptr, view}, {"zoom16", nullptr, view}, {"zoom17", nullptr, view},
    {"zoom18", zoom18Handler}, {"zoom19", nullptr, view}, {"zoom20", nullptr, view},
};

}  // namespace

std::span<const SceneEntry> viewScenes1() { return kScenes; }

}  // namespace wm::levels::level08
