// The scene handlers of "main1" to "main7". The kit has recorded the resume point before these
// run; nothing plays on entry but the exit door of "main4" when due, the rope of "main7", and
// what a room copy's callbacks do.
#include "levels/level03/game_mc3.h"
#include "levels/level03/rooms/handlers.h"
#include "levels/level03/scenes/scene_table.h"

namespace wm::levels::level03 {

namespace {

void main1Handler(GameMc3& g) {
    enterRoom(g, "main1");
    enterTextBox(g, "main1");
}

void main2Handler(GameMc3& g) { enterRoom(g, "main2"); }

void main3Handler(GameMc3& g) { enterRoom(g, "main3"); }

void main4Handler(GameMc3& g) {
    enterRoom(g, "main4");
    enterCabinets(g);
    enterTextBox(g, "main4");
}

void main5Handler(GameMc3& g) {
    enterRoom(g, "main5");
    showMain5Pieces(g);
}

void main6Handler(GameMc3& g) {
    enterRoom(g, "main6");
    enterTextBox(g, "main6");
}

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler}, {"main2", main2Handler}, {"main3", main3Handler}, {"main4", main4Handler},
    {"main5", main5Handler}, {"main6", main6Handler}, {"main7", enterRope},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level03
