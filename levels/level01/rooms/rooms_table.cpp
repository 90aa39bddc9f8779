/*
 * Pairs each room label with the handler that enters it and hands the pairs out as a span over
 * constant data.
 */
#include "levels/level01/rooms/room_handlers.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

namespace {

// Each handler looks its row up by its own literal, so label and handler must be changed together.
constexpr SceneEntry kRoomScenes[] = {
    {"main1", main1Handler},   {"main2", main2Handler},   {"main3", main3Handler},   {"main4", main4Handler},
    {"main5", main5Handler},   {"main6", main6Handler},   {"main7", main7Handler},   {"main8", main8Handler},
    {"main9", main9Handler},   {"main10", main10Handler}, {"main11", main11Handler}, {"main12", main12Handler},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kRoomScenes; }

}  // namespace wm::levels::level01
