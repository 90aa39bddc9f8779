// The room views: each shows its close views' spots by the room rows and binds the room's own
// stateful clips and pop-ups; main5 offers the wheel, main6 plays two close views' clips.
#include "kit/scene/clip_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/rooms/room_table.h"
#include "levels/level11/puzzles/hex_and_slides.h"
#include "levels/level11/scenes/scene_table.h"
#include "levels/level11/views/store/store_views.h"

namespace wm::levels::level11 {

namespace {

void roomView(GameMc11& g, const char* room) {
    kit::showRoom(g, roomRows(), room);
    kit::enterStatefulView(g, roomStatefulClips(), room);
    kit::enterStagedView(g, roomStagedClips(), room);
    kit::enterTextBox(g, roomPopups(), room);
}

// main2 sets its own back arrow to itself; its lid is a staged clip (room_table.cpp).
void main2Handler(GameMc11& g) {
    g.backFrame = "main2";
    roomView(g, "main2");
}

void main5Handler(GameMc11& g) {
    roomView(g, "main5");
    // the wheel of the solved transfer puzzle is taken here: its close view no longer opens
    if (g.flag("puzzlesolved46"))
        if (rt::ClipPtr p = g.child("puzzle_clip2")) kit::offerReward(g, p, {"obj37", 37, "obj37_taken"});
}

// The store's copies of zoom67's slide and zoom62's box are bound as their close views bind them:
// the slide can be played here and gives its rope pulley, the box takes the rod and key 64 and
// gives the file.
void main6Handler(GameMc11& g) {
    roomView(g, "main6");
    bindSlide67(g, g.child("puzzle4"));
    bindGasRodBox(g, g.child("box7"));
}

constexpr SceneEntry kScenes[] = {
    {"main1", nullptr, roomView}, {"main2", main2Handler}, {"main3", nullptr, roomView}, {"main4", nullptr, roomView},
    {"main5", main5Handler},      {"main6", main6Handler}, {"main7", nullptr, roomView},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level11
