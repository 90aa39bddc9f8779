#include "levels/level10/rooms/room_handlers.h"
#include "levels/level10/scenes/scene_table.h"

namespace wm::levels::level10 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler},     {"main2", main2Handler},     {"main3", main3Handler},
    {"main4", main4Handler},     {"main5", main5Handler},     {"main6", main6Handler},
    {"main7", resumePointOnly},  {"main8", resumePointOnly},  {"main9", resumePointOnly},
    {"main10", resumePointOnly}, {"main11", resumePointOnly}, {"main12", resumePointOnly},
    {"iner1", nullptr, enterItemCloseUp},  {"iner2", nullptr, enterItemCloseUp}, {"iner3", nullptr, enterItemCloseUp},
    {"iner4", nullptr, enterItemCloseUp},  {"iner5", iner5Handler},              {"iner6", nullptr, enterItemCloseUp},
    {"iner7", nullptr, enterItemCloseUp},  {"iner8", iner8Handler},              {"iner9", nullptr, enterItemCloseUp},
    {"iner10", nullptr, enterItemCloseUp}, {"iner11", nullptr, enterItemCloseUp},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level10
