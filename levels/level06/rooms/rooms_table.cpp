// The room views "main1" to "main12". Rooms 7 to 12 have no content: the kit records the resume
// point and nothing more happens.
#include "levels/level06/rooms/room_handlers.h"
#include "levels/level06/scenes/scene_groups.h"

namespace wm::levels::level06 {

namespace {

void nothing(GameMc6&) {}

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler},        {"main2", nullptr, enterRoom}, {"main3", nullptr, enterRoom},
    {"main4", main4Handler},        {"main5", nullptr, enterRoom}, {"main6", nullptr, enterRoom},
    {"main7", nothing},             {"main8", nothing},
    {"main9", nothing},      {"main10", nothing},     {"main11", nothing},      {"main12", nothing},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level06
