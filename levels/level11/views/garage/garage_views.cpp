// The close views zoom15 to zoom33: the toolbox with the clue of the cover lock, the box the plier
// opens, the car lifted by the jack, the car door and front, the locks of zoom23 and zoom32, the box
// the lever opens, the keyhole to the workshop and the items lying about.
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level11/common/need_parts.h"
#include "levels/level11/common/view_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/scenes/scene_table.h"
#include "levels/level11/tables/dial_locks.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kGarage = "main3";

constexpr kit::PickupView kLoose[] = {
    {.view = "zoom20", .clip = "carjackhandle", .picture = 16, .takenFlag = "carjackhandle_taken1"},
    {.view = "zoom26", .clip = "boxsymbol1", .picture = 20, .takenFlag = "obj20_taken", .child = nullptr},
    {.view = "zoom27", .clip = "boxsymbol2", .picture = 60, .takenFlag = "obj60_taken", .child = nullptr},
    {.view = "zoom30", .clip = "obj68", .picture = 68, .takenFlag = "obj68_taken", .child = nullptr},
    {.view = "zoom33", .clip = "numberboard", .picture = 55, .takenFlag = "obj55_taken", .child = nullptr},
};

// Opened by a dropped item. The keyhole to the workshop, turned, leads back to the garage, where
// the way on shows.
constexpr kit::StatefulClip kDropped[] = {
    {.view = "zoom17", .clip = "box1", .doneFlag = "plier_hit3", .rewards = {{{"oc", 14, "carjack_taken1"}}}},
    {.view = "zoom25", .clip = "keyhole1", .doneFlag = "i19_hit", .returnTo = {.room = kGarage}},
    {.view = "zoom31", .clip = "tube1", .doneFlag = "tube1_hit"},
};
constexpr kit::StatefulClips kDroppedSet{.rows = kDropped};

// The car: lifted by the jack to frame 11 ("s2"), then its box opened by a tap ("s22" on to "s4").
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom19", .clip = "car1",
     .stages = {{{.frame = 1, .doneFlag = "carjack_hit1"},
                 {.label = "s2", .doneFlag = "open_play6", .opens = kit::Opens::ByClick, .openLabel = "s22", .sound = "epi1slide"},
                 {.frame = kit::kLastFrameStage, .rewards = {{{"oc", 15, "box_taken1"}}}}}}},
};
constexpr kit::StagedClips kStagedSet{.rows = kStaged};

// The opened car front is the clue of the lock of zoom23.
constexpr kit::ClueView kClues[] = {{.view = "zoom22", .clue = "puzzlesolved1"}};

void rowView(GameMc11& g, const char* view) {
    if (kit::enterStatefulView(g, kDroppedSet, view) || kit::enterStagedView(g, kStagedSet, view)) return;
    if (!kit::enterPickupView(g, kLoose, view)) kit::enterClueView(g, kClues, view);
}

// The toolbox opens on k1, whose tap is the clue of the cover lock of zoom16.
void zoom15Handler(GameMc11& g) {
    rt::ClipPtr box = g.child("toolbox");
    if (!box) return;
    box->stop();
    kit::bindFrame(box, 1, [&g](const rt::ClipPtr& c) {  // toolbox_fun1
        c->stop();
        if (g.flag("open_play5")) {
            if (c->hasLabel("s2")) c->gotoAndStop("s2");
            return;
        }
        g.Click_Movefun(c, nullptr, "open_play5", "s11", "epi1slide");
    });
    kit::bindFrame(box, 4, [&g](const rt::ClipPtr& c) {  // toolbox_fun2
        c->stop();
        g.enabletrue();
        rt::ClipPtr k1 = c->child("k1");
        if (!k1) return;
        rt::WeakClip wc = c;
        kit::armClick(k1, "fnw", [&g, wc, k1w = rt::WeakClip(k1)] {
            kit::disarm(k1w.lock(), "fnw");
            if (!g.flag("puzzlesolved44")) g.setFlag("puzzlesolved44");
            if (rt::ClipPtr t = wc.lock(); t && t->hasLabel("s3")) t->gotoAndPlay("s3");
        });
    });
    kit::bindFrame(box, 0, [&g](const rt::ClipPtr& c) {  // toolbox_fun3
        c->stop();
        g.enabletrue();
    });
}

// The cover lock: one tap lifts the cover onto the dials ("s2"), remembered by nothing but the
// lock's own solved flag; solved, it plays on to the cutting plier.
void zoom16Handler(GameMc11& g) {
    rt::ClipPtr lock = g.child("num_clip2");
    if (!lock) return;
    lock->stop();
    kit::bindFrame(lock, 1, [&g](const rt::ClipPtr& c) {  // num_clip2_fun1
        c->stop();
        if (g.flag("num2_Corrected")) return kit::showLastFrame(c);
        g.Click_openfun(c, nullptr, "s2", "epi1click");
    });
    kit::bindFrame(lock, 2, [&g](const rt::ClipPtr& c) {  // num_clip2_fun2
        if (g.flag("num2_Corrected")) return;  // playing on after the solve
        if (const DialLockRow* row = dialLockOf("zoom16")) armDialLock(g, *row, c);
    });
    kit::bindFrame(lock, 0, [&g](const rt::ClipPtr& c) {  // num_clip2_fun3
        g.enabletrue();
        c->stop();
        kit::offerReward(g, c, {"oc", 13, "plier_taken2"});
    });
}

// The car door gives the key of the car front; the front, opened the first time, leads back to the
// garage. Their steps act only while this view shows: the room's copies run none.
void zoom21Handler(GameMc11& g) {
    if (rt::ClipPtr door = g.child("door")) {
        door->stop();
        kit::bindFirstAndLast(
            door,
            [&g](const rt::ClipPtr& c) {  // door_fun1
                if (!kit::levelShows(g, "zoom21")) return;
                c->stop();
                if (g.flag("puzzlesolved29")) return kit::showLastFrame(c);
                g.Click_Movefun(c, nullptr, "puzzlesolved29", "a1", "epi1slide");
            },
            [&g](const rt::ClipPtr& c) {  // door_fun3
                if (!kit::levelShows(g, "zoom21")) return;
                g.enabletrue();
                c->stop();
                kit::offerReward(g, c, {"obj66", 66, "obj66_taken"});
            });
    }
    if (rt::ClipPtr front = g.child("carfront")) {
        front->stop();
        kit::bindFirstAndLast(
            front,
            [&g](const rt::ClipPtr& c) {  // carfront_fun1
                if (!kit::levelShows(g, "zoom21")) return;
                g.enabletrue();
                c->stop();
                if (g.flag("i66_hit")) kit::showLastFrame(c);
            },
            [&g](const rt::ClipPtr& c) {  // carfront_fun3
                if (!kit::levelShows(g, "zoom21")) return;
                g.enabletrue();
                c->stop();
                if (g.flag("puzzlesolved31")) return;
                g.setFlag("puzzlesolved31");
                kit::goToRoom(g, kGarage);
            });
    }
}

void zoom23Handler(GameMc11& g) { lockView(g, "zoom23", {"obj19", 19, "obj19_taken"}); }
void zoom32Handler(GameMc11& g) { lockView(g, "zoom32", {"obj21", 21, "obj21_taken"}); }

// The box of the lever: the lever plays it to frame 2 ("a2"), where it waits for a tap.
void zoom24Handler(GameMc11& g) {
    rt::ClipPtr box = g.child("box2");
    if (!box) return;
    box->stop();
    kit::bindFrame(box, 1, [&g](const rt::ClipPtr& c) {  // startz24
        c->stop();
        g.enabletrue();
        if (g.flag("i22_hit") && c->hasLabel("a2")) c->gotoAndStop("a2");
    });
    kit::bindFrame(box, 2, [&g](const rt::ClipPtr& c) {  // midz24
        g.enabletrue();
        c->stop();
        if (g.flag("puzzlesolved39")) return kit::showLastFrame(c);
        g.Click_Movefun(c, nullptr, "puzzlesolved39", "a2", "epi1slide");
    });
    kit::bindFrame(box, 0, [&g](const rt::ClipPtr& c) {  // stopz24
        g.enabletrue();
        c->stop();
        kit::offerReward(g, c, {"obj23", 23, "obj23_taken"});
    });
}

constexpr SceneEntry kScenes[] = {
    {"zoom15", zoom15Handler}, {"zoom16", zoom16Handler}, {"zoom21", zoom21Handler},
    {"zoom23", zoom23Handler}, {"zoom24", zoom24Handler}, {"zoom32", zoom32Handler},
};

}  // namespace

std::span<const SceneEntry> garageViewScenes() {
    static const std::vector<SceneEntry> scenes =
        kit::viewEntries<GameMc11>(kScenes, rowView, kLoose, kDropped, kStaged, kClues);
    return scenes;
}
need_parts::ViewRows need_parts::garageRows() { return {.clips = kDropped, .pickups = kLoose, .clues = kClues}; }

}  // namespace wm::levels::level11
