// Item close-ups "iner1" to "iner10" (no "iner4"). Opened from the bar, they are no resume point
// and have no back arrow: the kit's close button returns to where they were opened.
#include "levels/level08/common/view_clips.h"
#include "levels/level08/game_mc8.h"
#include "levels/level08/scenes/scene_table.h"

namespace wm::levels::level08 {

namespace {

void view(GameMc8& g, const char* label) { enterView(g, label); }

// The tag carries the keypad's code.
void iner7Handler(GameMc8& g) { g.setFlag("clue_saw4"); }

constexpr SceneEntry kScenes[] = {
    {"iner1", nullptr, view}, {"iner2", nullptr, view}, {"iner3", nullptr, view}, {"iner5", nullptr, view},
    {"iner6", nullptr, view}, {"iner7", iner7Handler},  {"iner8", nullptr, view}, {"iner9", nullptr, view},
    {"iner10", nullptr, view},
};

}  // namespace

std::span<const SceneEntry> closeUpScenes() { return kScenes; }

}  // namespace wm::levels::level08
