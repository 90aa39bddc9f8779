// The scene handlers of "zoom34" to "zoom67".
#include "levels/level10/common/entry_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"zoom34", nullptr, backArrowOnly<GameMc10>},
    {"zoom35", nullptr, backArrowOnly<GameMc10>},
    {"zoom36", nullptr, backArrowOnly<GameMc10>},
    {"zoom37", nullptr, backArrowOnly<GameMc10>},
    {"zoom38", nullptr, backArrowOnly<GameMc10>},
    {"zoom39", nullptr, backArrowOnly<GameMc10>},
    {"zoom40", nullptr, backArrowOnly<GameMc10>},
    {"zoom41", nullptr, backArrowOnly<GameMc10>},
    {"zoom42", nullptr, backArrowOnly<GameMc10>},
    {"zoom43", nullptr, backArrowOnly<GameMc10>},
    {"zoom44", nullptr, backArrowOnly<GameMc10>},
    {"zoom45", nullptr, backArrowOnly<GameMc10>},
    {"zoom46", nullptr, backArrowOnly<GameMc10>},
    {"zoom47", nullptr, backArrowOnly<GameMc10>},
    {"zoom48", nullptr, backArrowOnly<GameMc10>},
    {"zoom49", nullptr, backArrowOnly<GameMc10>},
    {"zoom50", nullptr, backArrowOnly<GameMc10>},
    {"zoom51", nullptr, backArrowOnly<GameMc10>},
    {"zoom52", nullptr, backArrowOnly<GameMc10>},
    {"zoom53", nullptr, backArrowOnly<GameMc10>},
    {"zoom54", nullptr, backArrowOnly<GameMc10>},
    {"zoom55", nullptr, backArrowOnly<GameMc10>},
    {"zoom56", nullptr, backArrowOnly<GameMc10>},
    {"zoom57", nullptr, backArrowOnly<GameMc10>},
    {"zoom58", nullptr, backArrowOnly<GameMc10>},
    {"zoom59", nullptr, backArrowOnly<GameMc10>},
    {"zoom60", nullptr, backArrowOnly<GameMc10>},
    {"zoom61", nullptr, backArrowOnly<GameMc10>},
    {"zoom62", nullptr, backArrowOnly<GameMc10>},
    {"zoom63", nullptr, backArrowOnly<GameMc10>},
    {"zoom64", nullptr, backArrowOnly<GameMc10>},
    {"zoom65", nullptr, backArrowOnly<GameMc10>},
    {"zoom66", nullptr, backArrowOnly<GameMc10>},
    {"zoom67", nullptr, backArrowOnly<GameMc10>},
};

}  // namespace

std::span<const SceneEntry> viewScenesC() { return kScenes; }

}  // namespace wm::levels::level10
