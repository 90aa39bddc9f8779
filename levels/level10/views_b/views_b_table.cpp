// The scene handlers of "zoom16" to "zoom33".
#include "levels/level10/common/entry_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"zoom16", nullptr, backArrowOnly<GameMc10>},
    {"zoom17", nullptr, backArrowOnly<GameMc10>},
    {"zoom18", nullptr, backArrowOnly<GameMc10>},
    {"zoom19", nullptr, backArrowOnly<GameMc10>},
    {"zoom20", nullptr, backArrowOnly<GameMc10>},
    {"zoom21", nullptr, backArrowOnly<GameMc10>},
    {"zoom22", nullptr, backArrowOnly<GameMc10>},
    {"zoom23", nullptr, backArrowOnly<GameMc10>},
    {"zoom24", nullptr, backArrowOnly<GameMc10>},
    {"zoom25", nullptr, backArrowOnly<GameMc10>},
    {"zoom26", nullptr, backArrowOnly<GameMc10>},
    {"zoom27", nullptr, backArrowOnly<GameMc10>},
    {"zoom28", nullptr, backArrowOnly<GameMc10>},
    {"zoom29", nullptr, backArrowOnly<GameMc10>},
    {"zoom30", nullptr, backArrowOnly<GameMc10>},
    {"zoom31", nullptr, backArrowOnly<GameMc10>},
    {"zoom32", nullptr, backArrowOnly<GameMc10>},
    {"zoom33", nullptr, backArrowOnly<GameMc10>},
};

}  // namespace

std::span<const SceneEntry> viewScenesB() { return kScenes; }

}  // namespace wm::levels::level10
