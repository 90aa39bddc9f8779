#include "levels/level10/common/lock_views.h"
#include "levels/level10/rooms/room_handlers.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

namespace {

// "main7" to "main12" are no group's: they run nothing, the kit has recorded the resume point.
constexpr SceneEntry kScenes[] = {
    {"main1", nullptr, enterRoom}, {"main2", nullptr, enterRoom}, {"main3", main3Handler},
    {"main4", main4Handler},       {"main5", nullptr, enterRoom}, {"main6", main6Handler},
    {"iner1", nullptr, enterItemCloseUp},  {"iner2", nullptr, enterItemCloseUp}, {"iner3", nullptr, enterItemCloseUp},
    {"iner4", nullptr, enterItemCloseUp},  {"iner5", nullptr, enterLookView},    {"iner6", nullptr, enterItemCloseUp},
    {"iner7", nullptr, enterItemCloseUp},  {"iner8", nullptr, enterLookView},    {"iner9", nullptr, enterItemCloseUp},
    {"iner10", nullptr, enterItemCloseUp}, {"iner11", nullptr, enterItemCloseUp},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level10
