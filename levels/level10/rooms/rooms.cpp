// Entering a room view: its hotspots shown as buttons, its room copies, doors and text box set
// from the flags. The kit has recorded the resume point before these run.
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/doors.h"
#include "kit/scene/level_end.h"
#include "kit/tables/row_named.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/rooms/room_handlers.h"
#include "levels/level10/rooms/room_rows.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level10 {

namespace {

// startmain1pop/stopmain1pop and startmain3pop/stopmain3pop; their buttons' btfun1 and btfun2
constexpr kit::TextBox kBoxes[] = {
    {.scene = "main1", .clip = "main1pop", .closedFlag = "puzzlesolved70", .closeButton = "btn", .closedFrame = 2},
    {.scene = "main3", .clip = "main3pop", .closedFlag = "puzzlesolved71", .closeButton = "btn", .closedFrame = 2},
};

constexpr int kSwingMs = 300;

// stophookanim. The swing across is recorded only on arrival in "main6" (its handler), so a game
// saved in the 300 ms before it resumes here and swings again, never stranded in "main4".
void stophookanim(GameMc10& g, const rt::ClipPtr& hook) {
    hook->stop();
    g.enabletrue();
    if (g.flag("puzzlesolved50")) return;
    // Moves between scenes: it runs whatever the player shows by then.
    g.later(kSwingMs, [&g] { kit::goToRoom(g, "main6"); }, kit::StepScope::Game);
}

}  // namespace

void enterRoom(GameMc10& g, const char* label) {
    if (const RoomRow* room = kit::rowNamed<RoomRow>(roomRows(), &RoomRow::label, label)) {
        for (const char* h : room->hotspots) kit::markButton(g.child(h));
        kit::showRoomCopies(g, room->copies);
    }
    kit::enterDoors(g, roomDoors(), label);
    kit::enterTextBox(g, kBoxes, label);
}

void main3Handler(GameMc10& g) {
    enterRoom(g, "main3");
    // the way on shows once zoom25 has been looked at
    if (rt::ClipPtr way = g.child("main4")) way->setVisible(g.flag("puzzlesolved67"));
}

void main4Handler(GameMc10& g) {
    enterRoom(g, "main4");
    bindHookanim(g);
}

void main6Handler(GameMc10& g) {
    g.setFlag("puzzlesolved50");  // swung across: the hook's end never sends the player here again
    rt::ClipPtr tap = g.child("puzzm6");
    if (!tap) return g.warn("no puzzm6 to end the level with");
    kit::armClick(tap, "puzzm6fun", [&g] { puzzm6fun(g); });
}

// starthookanim: waiting at frame 1, or at its last frame once the hook with rope was used.
void bindHookanim(GameMc10& g) {
    rt::ClipPtr hook = g.child("hookanim");
    if (!hook) return g.warn("no hookanim in main4");
    hook->stop();
    kit::bindFirstAndLast(
        hook,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("hookwithrope_hit")) kit::showLastFrame(c);
        },
        [&g](const rt::ClipPtr& c) { stophookanim(g, c); });
}

// The level's escape step, at once: the tap works once, the level stops, the ending scene is
// asked for and the congratulation screen follows; the save is left for that screen to empty.
void puzzm6fun(GameMc10& g) {
    g.playsound("tvclick");
    kit::disarm(g.child("puzzm6"), "puzzm6fun");
    kit::endLevel(g, {.emptiesSave = false});
}

}  // namespace wm::levels::level10
