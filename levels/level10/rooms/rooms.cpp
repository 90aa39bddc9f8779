// Entering a room view: its hotspots shown as buttons, its room copies, doors and text box set
// from the flags. The kit has recorded the resume point before these run.
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/doors.h"
#include "kit/scene/level_end.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/rooms/room_copies.h"
#include "levels/level10/rooms/room_handlers.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level10 {

namespace {

using Names = const char* const[];

// The ways between rooms the art leaves open are ours ("bmain1", "dmain3", "main2", "main4",
// the doors' "main3" and "main5"): docs/level10-route.md gives the route they make.
constexpr Names kHot1 = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"};
constexpr Names kHot2 = {"zoom8",  "zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16",
                         "zoom17", "zoom18", "zoom19", "zoom20", "zoom21", "zoom22", "zoom23", "zoom24", "bmain1"};
constexpr Names kHot3 = {"zoom25", "main2"};
constexpr Names kHot4 = {"zoom26", "zoom27", "zoom28", "zoom29", "zoom30", "zoom31", "zoom32",
                         "zoom33", "zoom34", "zoom35", "zoom36", "zoom37", "zoom38", "dmain3"};
constexpr Names kHot5 = {"zoom40", "zoom41", "zoom42", "zoom43", "zoom45", "zoom46", "zoom47", "zoom48",
                         "zoom49", "zoom50", "zoom51", "zoom52", "zoom53", "zoom54", "zoom55", "zoom56", "main4"};

// startdoor1/stopdoor1, startdoor2/stopdoor2, startdoor3/stopdoor3: none opens in the room
// view; each stands open once its close view has opened it.
constexpr kit::Door kDoors[] = {
    {.room = "main1", .clip = "door1", .openedFlag = "puzzlesolved47", .shutHotspot = "zoom7", .openHotspot = "main2"},
    {.room = "main2", .clip = "door2", .openedFlag = "puzzlesolved17", .openFrame = 2, .openHotspot = "main3"},
    {.room = "main4", .clip = "door3", .openedFlag = "claverkey_hit", .shutHotspot = "zoom39", .openHotspot = "main5"},
};
constexpr kit::Doors kDoorSet{.rows = kDoors, .wholeButtons = true, .rewinds = true};

// startmain1pop/stopmain1pop and startmain3pop/stopmain3pop; their buttons' btfun1 and btfun2
constexpr kit::TextBox kBoxes[] = {
    {.scene = "main1", .clip = "main1pop", .closedFlag = "puzzlesolved70", .closeButton = "btn", .closedFrame = 2},
    {.scene = "main3", .clip = "main3pop", .closedFlag = "puzzlesolved71", .closeButton = "btn", .closedFrame = 2},
};

constexpr int kSwingMs = 300;

void enterRoom(GameMc10& g, const char* label, std::span<const char* const> hotspots, int room) {
    for (const char* h : hotspots) kit::markButton(g.child(h));
    kit::showRoomCopies(g, roomCopies(room));
    kit::enterDoors(g, kDoorSet, label);
    kit::enterTextBox(g, kBoxes, label);
}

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

void main1Handler(GameMc10& g) { enterRoom(g, "main1", kHot1, 1); }
void main2Handler(GameMc10& g) { enterRoom(g, "main2", kHot2, 2); }

void main3Handler(GameMc10& g) {
    enterRoom(g, "main3", kHot3, 3);
    // the way on shows once zoom25 has been looked at
    if (rt::ClipPtr way = g.child("main4")) {
        way->setVisible(g.flag("puzzlesolved67"));
        kit::markButton(way);
    }
}

void main4Handler(GameMc10& g) {
    enterRoom(g, "main4", kHot4, 4);
    bindHookanim(g);
}

void main5Handler(GameMc10& g) { enterRoom(g, "main5", kHot5, 5); }

void main6Handler(GameMc10& g) {
    g.setFlag("puzzlesolved50");  // swung across: the hook's end never sends the player here again
    rt::ClipPtr tap = g.child("puzzm6");
    if (!tap) return g.warn("no puzzm6 to end the level with");
    kit::armClick(tap, "puzzm6fun", [&g] { puzzm6fun(g); });
}

void resumePointOnly(GameMc10&) {}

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
