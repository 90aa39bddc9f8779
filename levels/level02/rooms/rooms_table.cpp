#include "levels/level02/rooms/room_handlers.h"
#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler},             {"main2", main2Handler},             {"main3", main3Handler},
    {"main4", main4Handler},             {"main5", main5Handler},             {"main6", main6Handler},
    {"main7", resumePointOnly},          {"main8", resumePointOnly},          {"main9", resumePointOnly},
    {"main10", resumePointOnly},         {"main11", resumePointOnly},         {"main12", resumePointOnly},
    {"iner1", nullptr, enterLookedAt},   {"iner2", nullptr, enterLookedAt},   {"iner3", nullptr, enterLookedAt},
    {"iner4", iner4Handler},             {"iner5", nullptr, enterLookedAt},   {"iner6", nullptr, enterLookedAt},
    {"iner7", iner7Handler},             {"iner8", iner8Handler},             {"iner9", nullptr, enterLookedAt},
    {"iner10", iner10Handler},           {"iner11", nullptr, enterLookedAt},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level02
