// The room views' handlers: each shows its close views' spots by the room rows, binds the room's
// own stateful clips, main2 works its lid and main6 plays two close views' clips.
#include "kit/scene/clip_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/rooms/room_table.h"
#include "levels/level11/puzzles/tile_slides_view.h"
#include "levels/level11/scenes/scene_table.h"
#include "levels/level11/views/store/store_views.h"

namespace wm::levels::level11 {

namespace {

void showRoomView(GameMc11& g, const char* room) {
    kit::showRoom(g, roomRows(), room);
    kit::enterStatefulView(g, roomStatefulClips(), room);
    kit::enterStagedView(g, roomStagedClips(), room);
    kit::enterTextBox(g, roomPopups(), room);
}

void main1Handler(GameMc11& g) { showRoomView(g, "main1"); }

// The lid: tapped open to frame 11 ("s2"), where it waits for the rope; hung, it plays on to its
// last frame, which shows the way into the garage.
void main2Handler(GameMc11& g) {
    g.backFrame = "main2";
    rt::ClipPtr cap2 = g.child("cap2");
    if (!cap2) return;
    cap2->stop();
    kit::bindFrame(cap2, 1, [&g](const rt::ClipPtr& c) {  // cap2_fun1
        c->stop();
        if (g.flag("open_play4")) {
            if (c->hasLabel("s2")) c->gotoAndStop("s2");
            return;
        }
        g.Click_Movefun(c, nullptr, "open_play4", "s11", "");
    });
    kit::bindFrame(cap2, 11, [&g](const rt::ClipPtr& c) {  // cap2_fun2
        c->stop();
        g.enabletrue();
        if (g.flag("rope_hit1")) c->gotoAndStop(c->totalFrames());
    });
    kit::bindFrame(cap2, 0, [&g](const rt::ClipPtr& c) {  // cap2_fun3
        c->stop();
        g.enabletrue();
        kit::markButton(c->child("main3"));
    });
}

void main3Handler(GameMc11& g) { showRoomView(g, "main3"); }
void main4Handler(GameMc11& g) { showRoomView(g, "main4"); }

void main5Handler(GameMc11& g) {
    showRoomView(g, "main5");
    // the wheel of the solved transfer puzzle is taken here: its close view no longer opens
    if (g.flag("puzzlesolved46"))
        if (rt::ClipPtr p = g.child("puzzle_clip2")) kit::offerReward(g, p, {"obj37", 37, "obj37_taken"});
}

// The store's copies of zoom67's slide and zoom62's box are bound as their close views bind them:
// the slide can be played here and gives its rope pulley, the box takes the rod and key 64 and
// gives the file.
void main6Handler(GameMc11& g) {
    showRoomView(g, "main6");
    bindSlide67(g, g.child("puzzle4"));
    bindGasRodBox(g, g.child("box7"));
}
void main7Handler(GameMc11& g) { showRoomView(g, "main7"); }

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler}, {"main2", main2Handler}, {"main3", main3Handler}, {"main4", main4Handler},
    {"main5", main5Handler}, {"main6", main6Handler}, {"main7", main7Handler},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level11
