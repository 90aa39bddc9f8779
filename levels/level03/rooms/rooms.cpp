#include <string>

#include "kit/scene/clue_views.h"
#include "kit/scene/doors.h"
#include "kit/scene/level_end.h"
#include "kit/scene/room_shows.h"
#include "levels/level03/common/clip_rows.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/rooms/handlers.h"
#include "levels/level03/rooms/room_table.h"
#include "levels/level03/views/b/handlers.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level03 {

namespace {

using kit::RoomShow;

// The room's pictures of close views that need no steps of their own: the doors of zoom4 and
// zoom8 and the lift by their stages, with the way on once through; the ten-tile box and the
// rings, open with their item once solved; the rest at their last frame once done.
// clang-format off
constexpr kit::RoomRow kShows[] = {
    {.room = "main1", .clip = "m1zoom4",  .show = RoomShow::Frame, .frame = 1},
    {.room = "main1", .clip = "m1zoom4",  .show = RoomShow::Label, .when = "i1_hit", .name = "s2"},
    {.room = "main1", .clip = "m1zoom4",  .show = RoomShow::Label, .when = "i2_hit", .name = "s3"},
    {.room = "main1", .clip = "m1zoom4",  .show = RoomShow::Mark,  .when = "i2_hit", .name = "main2"},
    {.room = "main1", .clip = "m1zoom4",  .show = RoomShow::Mark,  .name = "zoom4"},
    {.room = "main2", .clip = "m2zoom8",  .show = RoomShow::Frame, .frame = 1},
    {.room = "main2", .clip = "m2zoom8",  .show = RoomShow::Label, .when = "i4_hit", .name = "s2"},
    {.room = "main2", .clip = "m2zoom8",  .show = RoomShow::Label, .when = "i3_hit", .name = "s3"},
    {.room = "main2", .clip = "m2zoom8",  .show = RoomShow::Mark,  .when = "i3_hit", .name = "main3"},
    {.room = "main2", .clip = "m2zoom8",  .show = RoomShow::Mark,  .name = "zoom8"},
    {.room = "main3", .clip = "m3zoom19", .show = RoomShow::Frame, .frame = 1},
    {.room = "main3", .clip = "m3zoom19", .show = RoomShow::Label, .when = "i14_hit", .name = "s2"},
    {.room = "main3", .clip = "m3zoom19", .show = RoomShow::Label, .when = "liftbutton_clicked", .name = "s3"},
    {.room = "main3", .clip = "m3zoom19", .show = RoomShow::Mark,  .name = "zoom19"},
    {.room = "main3", .clip = "m3zoom16", .show = RoomShow::Stop},
    {.room = "main3", .clip = "m3zoom16", .show = RoomShow::Mark,  .name = "zoom16"},
    {.room = "main3", .clip = "m3zoom16", .show = RoomShow::LastFrame, .when = "puz20_Corrected"},
    {.room = "main3", .clip = "m3zoom16", .show = RoomShow::Offer, .when = "puz20_Corrected", .name = "obj1", .picture = 12},
    // copies that only show how far their close view has come, their item gone once taken
    {.room = "main4", .clip = "m4zoom29", .show = RoomShow::Stop},
    {.room = "main4", .clip = "m4zoom29", .show = RoomShow::LastFrame, .when = "i18_hit"},
    {.room = "main4", .clip = "m4zoom29", .show = RoomShow::HideChild, .when = "button1_taken", .name = "obj1"},
    {.room = "main4", .clip = "m4zoom30", .show = RoomShow::Stop},
    {.room = "main4", .clip = "m4zoom30", .show = RoomShow::LastFrame, .when = "i48_hit"},
    {.room = "main4", .clip = "m4zoom30", .show = RoomShow::HideChild, .when = "picock_taken", .name = "obj1"},
    {.room = "main4", .clip = "m4zoom39", .show = RoomShow::Stop},
    {.room = "main4", .clip = "m4zoom39", .show = RoomShow::LastFrame, .when = "i26_hit"},
    {.room = "main4", .clip = "m4zoom39", .show = RoomShow::HideChild, .when = "scale_taken", .name = "obj1"},
    {.room = "main4", .clip = "m4zoom46", .show = RoomShow::Stop},
    {.room = "main4", .clip = "m4zoom46", .show = RoomShow::LastFrame, .when = "i32_hit"},
    {.room = "main4", .clip = "m5zoom55", .show = RoomShow::Stop},
    {.room = "main4", .clip = "m5zoom55", .show = RoomShow::LastFrame, .when = "puz15_Corrected"},
    {.room = "main4", .clip = "m5zoom55", .show = RoomShow::HideChild, .when = "cluepaper2_taken", .name = "obj1"},
    {.room = "main5", .clip = "m5zoom54", .show = RoomShow::Stop},
    {.room = "main5", .clip = "m5zoom54", .show = RoomShow::LastFrame, .when = "i39_hit"},
    {.room = "main5", .clip = "m5zoom58", .show = RoomShow::Stop},
    {.room = "main5", .clip = "m5zoom58", .show = RoomShow::LastFrame, .when = "i33_hit"},
    {.room = "main5", .clip = "m5zoom58", .show = RoomShow::HideChild, .when = "locket_taken", .name = "obj1"},
    {.room = "main5", .clip = "m5zoom56", .show = RoomShow::Stop},
    {.room = "main5", .clip = "m5zoom56", .show = RoomShow::LastFrame, .when = "puz21_Corrected"},
    {.room = "main5", .clip = "m5zoom56", .show = RoomShow::Offer, .when = "puz21_Corrected", .name = "obj1", .picture = 41},
    {.room = "main5", .clip = "m5zoom56", .show = RoomShow::Mark,  .when = "puz21_Corrected", .whileUnset = true, .name = "zoom56"},
};
// clang-format on

// m4door1fun1 .. m4door10fun2, m4door1click .. m4door10click: a cabinet opens on its first click,
// silently and with input left free, and shows the hotspot of what lies behind it once open.
// m4door11fun1, m4door11fun2: the exit door opens on the first entry after the access card was
// used at zoom46; left unfinished, it plays again on the next.
// clang-format off
constexpr kit::Door kDoorRows[] = {
    {.room = "main4", .clip = "m4door1",  .openedFlag = "door1_clicked",  .openHotspot = "zoom40", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door2",  .openedFlag = "door2_clicked",  .openHotspot = "zoom34", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door3",  .openedFlag = "door3_clicked",  .openHotspot = "zoom33", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door4",  .openedFlag = "door4_clicked",  .openHotspot = "zoom41", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door5",  .openedFlag = "door5_clicked",  .openHotspot = "zoom42", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door6",  .openedFlag = "door6_clicked",  .openHotspot = "zoom43", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door7",  .openedFlag = "door7_clicked",  .openHotspot = "zoom44", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door8",  .openedFlag = "door8_clicked",  .openHotspot = "zoom35", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door9",  .openedFlag = "door9_clicked",  .openHotspot = "zoom32", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door10", .openedFlag = "door10_clicked", .openHotspot = "zoom36", .opensOnClick = true, .clickPlays = true, .unlocksWhenOpen = false},
    {.room = "main4", .clip = "m4door11", .openedFlag = "door_open", .openHotspot = "main5", .trigger = "i32_hit", .unlocksWhenOpen = false},
};
// clang-format on
constexpr kit::Doors kDoors{.rows = kDoorRows, .wholeButtons = true};

}  // namespace

void enterRoom(GameMc3& g, const char* room) {
    const RoomRow* row = roomRow(room);
    if (!row) return;
    for (const char* h : row->hotspots) markButton(g.child(h ? h : ""));
    for (const char* c : row->copies) {
        if (!c) continue;
        if (const CodeLockRow* own = codeLockOf(c)) {
            bindCodeLock(g, *own, Where::Room);
            continue;
        }
        kit::bindStatefulCopy(g, statefulClips(), g.child(c));
    }
    if (row->gone.clip)
        if (rt::ClipPtr c = g.child(row->gone.clip)) c->setVisible(!g.flag(row->gone.takenFlag));
    kit::showRoom(g, kShows, room);
}

void showMain5Pieces(GameMc3& g) {
    bindButtons48(g, g.child("m5zoom48"));
    if (rt::ClipPtr slot = g.child("m5zoom52")) bindCoinSlot52(g, slot);
    // m5zoom50fun1, m5zoom50fun2: its last frame also gives back a lock a pipe of zoom56 left on
    rt::ClipPtr board = g.child("m5zoom50");
    bindEnds(
        board,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            markButton(c->child("zoom50"));
            if (g.flag("puz19_Corrected")) showLastFrame(c);
        },
        [&g](const rt::ClipPtr& c) {
            g.enabletrue();
            c->stop();
            offerItem(g, c, "obj1", 35);
        });
    if (rt::ClipPtr folders = g.child("m5zoom59")) bindFolders59(g, folders);
}

void enterCabinets(GameMc3& g) {
    if (rt::ClipPtr m = g.child("m4zoom37")) bindMachine37(g, m);
    // what lies in each cabinet, hidden once taken before the door's first frame is bound
    struct Cabinet {
        const char* contents;
        const char* takenFlag;
        const char* alsoGoneWhen;
    };
    static constexpr Cabinet kCabinets[] = {
        {"m4zoom40", "goldbiscut1_taken", nullptr}, {"m4zoom34", "chain3_taken", nullptr},
        {"m4zoom33", "chain2_taken", nullptr},      {"m4zoom41", "goldbiscut2_taken", nullptr},
        {"m4zoom42", "goldbiscut3_taken", nullptr}, {"m4zoom43", "goldbiscut4_taken", nullptr},
        {"m4zoom44", "goldbiscut5_taken", nullptr}, {"m4zoom35", "greenring_taken", nullptr},
        {"m4zoom32", "chain1_taken", "i21_hit"},    {"m4zoom36", "bluering_taken", nullptr},
    };
    for (int k = 1; k <= 10; ++k) {
        const Cabinet& cab = kCabinets[k - 1];
        rt::ClipPtr door = g.child("m4door" + std::to_string(k));
        if (!door) continue;
        if (rt::ClipPtr inside = door->child(cab.contents))
            inside->setVisible(!g.flag(cab.takenFlag) && !(cab.alsoGoneWhen && g.flag(cab.alsoGoneWhen)));
    }
    kit::enterDoors(g, kDoors, "main4");
}

// pop1fun1 .. pop3fun3, pop1clk .. pop3clk: each box greets the player on every entry until its
// button was clicked once; "s1" goes on to the message ("s2") or to the closed box ("s3").
void enterTextBox(GameMc3& g, const char* room) {
    static constexpr kit::TextBox kBoxes[] = {
        {.scene = "main1", .clip = "pop1", .closedFlag = "pop1_over", .closeButton = "btn", .closedFrame = 3, .shownFrame = 2},
        {.scene = "main4", .clip = "pop2", .closedFlag = "pop2_over", .closeButton = "btn", .closedFrame = 3, .shownFrame = 2},
        {.scene = "main6", .clip = "pop3", .closedFlag = "pop3_over", .closeButton = "btn", .closedFrame = 3, .shownFrame = 2},
    };
    kit::enterTextBox(g, kBoxes, room);
}

// ropefun1, ropefun2: the rope plays at once on every entry; its end is the way out. The save
// keeps what it held: the congratulation screen empties it.
void enterRope(GameMc3& g) {
    rt::ClipPtr rope = g.child("rope");
    rt::ClipPtr a1 = rope ? rope->find("a/a1") : nullptr;
    if (!a1) return g.warn("main7 has no rope/a/a1");
    bindEnds(
        a1,
        [&g](const rt::ClipPtr& c) {
            c->gotoAndPlay(2);
            g.enablefalse();
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            kit::endLevel(g, {.emptiesSave = false, .input = kit::LevelEnd::Input::GivenBack});
        });
}

}  // namespace wm::levels::level03
