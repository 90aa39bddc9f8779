// The close views zoom60 to zoom77: the door lock of the office, the store's boxes, locks and loose
// tools, the truck's front, tank cap and silencer that prepare the escape, and the way out.
#include "levels/level11/views/store/store_views.h"

#include "kit/scene/clip_steps.h"
#include "kit/scene/level_end.h"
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

constexpr kit::PickupView kLoose[] = {
    {.view = "zoom61", .clip = "cylinder1", .picture = 45, .takenFlag = "obj45_taken", .child = nullptr},
    {.view = "zoom66", .clip = "dri_card4", .picture = 67, .takenFlag = "obj67_taken", .child = nullptr},
    {.view = "zoom69", .clip = "doorweelpart1", .picture = 51, .takenFlag = "obj51_taken", .child = nullptr},
    {.view = "zoom70", .clip = "petrolcan2", .picture = 52, .takenFlag = "obj52_taken", .child = nullptr},
    {.view = "zoom71", .clip = "glass1", .picture = 53, .takenFlag = "obj53_taken", .child = nullptr},
    {.view = "zoom72", .clip = "screwdriver1", .picture = 54, .takenFlag = "obj54_taken", .child = nullptr},
};

// The screw driver serves the truck's front and its silencer.
constexpr kit::MultiUse kScrewDriver{54, {"i54_hit", "i544_hit"}};

constexpr kit::StatefulClip kBoxes[] = {
    {.view = "zoom68", .clip = "box8", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved15",
     .sound = "epi1slide", .openLabel = "a1", .rewards = {{{"obj50", 50, "obj50_taken"}}}},
    // the door lock of the office: turned the first time, it leads back to the office, which then
    // records the door open
    {.view = "zoom60", .clip = "keyhole3", .doneFlag = "i58_hit",
     .returnTo = {.room = "main5", .whileUnset = "puzzlesolved35"}},  // stopz60
    // the id card lies in the key holes' c1
    {.view = "zoom64", .clip = "keyholes3", .doneFlag = "i47_hit",
     .atLast = [](kit::GameMc& g, const rt::ClipPtr& c) {
         kit::offerReward(g, c->child("c1"), {"obj48", 48, "obj48_taken"});
     }},  // stopz64
    {.view = "zoom76", .clip = "silencer1", .doneFlag = "i544_hit", .multiUseAtEnd = &kScrewDriver},
};
constexpr kit::StatefulClips kBoxSet{.rows = kBoxes};


// The truck's front: the number plate plays it to "a2", the screw driver on to "a3". Its tank cap:
// a tap opens it from "a1" to "a2", where the Jerry Can plays it on to the end.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom74", .clip = "truckfront",
     .stages = {{{.frame = 1, .doneFlag = "i55_hit"},
                 {.label = "a2", .doneFlag = "i54_hit"},
                 {.label = "a3", .multiUse = &kScrewDriver}}}},
    {.view = "zoom75", .clip = "cap3",
     .stages = {{{.frame = 1, .doneFlag = "puzzlesolved16", .opens = kit::Opens::ByClick, .openLabel = "a1", .sound = "epi1slide"},
                 {.label = "a2", .doneFlag = "i56_hit"},
                 {.frame = kit::kLastFrameStage}}}},
};
constexpr kit::StagedClips kStagedSet{.rows = kStaged};

void rowView(GameMc11& g, const char* view) {
    if (!kit::enterStatefulView(g, kBoxSet, view) && !kit::enterStagedView(g, kStagedSet, view))
        kit::enterPickupView(g, kLoose, view);
}

// The key hole inside the opened box, which gives the file.
void bindInnerLock(GameMc11& g, const rt::ClipPtr& box) {
    rt::ClipPtr inner = box->child("i1");
    if (!inner) return;
    kit::bindFirstAndLast(
        inner,
        [&g](const rt::ClipPtr& c) {  // startzi162
            g.enabletrue();
            c->stop();
            if (g.flag("i64_hit")) kit::showLastFrame(c);
        },
        [&g](const rt::ClipPtr& c) {  // stopzi162
            g.enabletrue();
            c->stop();
            kit::offerReward(g, c, {"obj65", 65, "obj65_taken"});
        });
}

void zoom62Handler(GameMc11& g) {
    bindGasRodBox(g, g.child("box7"));
}

// Three dials; opened, the way to the licence ("zoom66") shows inside it.
void zoom65Handler(GameMc11& g) {
    lockView(g, "zoom65", [&g](const rt::ClipPtr& c) {  // stopz65
        kit::markButton(c->child("zoom66"));
        if (rt::ClipPtr pic = c->child("obj67"); pic && g.flag("obj67_taken")) pic->setVisible(false);
    });
}

// zoom77, the truck's ignition: the key goes in once the front is opened with the screw driver;
// with the fuel in, the silencer done and the file taken, the key hole's last frame is the way out.
// Its two state clips open the truck's other close views (s1, s2).
// The level's end: the level stops, the shell plays the ending scene, the save file is emptied,
// and half a second later the congratulation screen shows, wherever the player is.
constexpr int kCongDelayMs = 500;

void setOnce(GameMc11& g, const char* flag) {
    if (!g.flag(flag)) g.setFlag(flag);
}


// The front and silencer opened with the screw driver, the fuel in, the file taken.
bool readyToLeave(const GameMc11& g) {
    return g.flag("i54_hit") && g.flag("i56_hit") && g.flag("obj65_taken") && g.flag("i544_hit");
}

void zoom77Handler(GameMc11& g) {
    if (rt::ClipPtr hole = g.child("truckkeyhole")) {
        hole->stop();
        kit::bindFirstAndLast(
            hole,
            [&g](const rt::ClipPtr& c) {  // startzz77
                c->stop();
                if (g.flag("i59_hit")) kit::showLastFrame(c);
            },
            [&g](const rt::ClipPtr& c) {  // stopzz77
                g.enabletrue();
                c->stop();
                if (rt::ClipPtr i1 = c->child("i1")) i1->setVisible(!g.flag("i56_hit"));
                if (kit::levelShows(g, "zoom77") && readyToLeave(g)) kit::endLevel(g, {.congDelayMs = kCongDelayMs});
            });
    }
    if (rt::ClipPtr w1 = g.child("w1")) {
        w1->stop();
        kit::bindFirstAndLast(
            w1,
            [&g](const rt::ClipPtr& c) {  // startzw1
                c->stop();
                if (g.flag("i54_hit")) return c->gotoAndStop(2);
                setOnce(g, "s1");
            },
            [](const rt::ClipPtr& c) { c->stop(); });  // stopzw1
    }
    if (rt::ClipPtr w2 = g.child("w2")) {
        w2->stop();
        kit::bindFirstAndLast(
            w2,
            [&g](const rt::ClipPtr& c) {  // startzw2
                c->stop();
                if (g.flag("i56_hit")) c->gotoAndStop(2);
            },
            [&g](const rt::ClipPtr& c) {  // stopzw2
                c->stop();
                setOnce(g, "s2");
                if (rt::ClipPtr i1 = c->child("i1")) i1->setVisible(!g.flag("i544_hit"));
            });
    }
}

constexpr SceneEntry kScenes[] = {
    {"zoom62", zoom62Handler}, {"zoom65", zoom65Handler}, {"zoom77", zoom77Handler},
};

}  // namespace

void bindGasRodBox(GameMc11& g, const rt::ClipPtr& box7) {
    if (!box7) return;
    kit::bindFirstAndLast(
        box7,
        [&g](const rt::ClipPtr& c) {  // startz62
            c->stop();
            if (g.flag("i46_hit")) kit::showLastFrame(c);
        },
        [&g](const rt::ClipPtr& c) {  // stopz62
            g.enabletrue();
            c->stop();
            bindInnerLock(g, c);
        });
}

std::span<const SceneEntry> storeViewScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc11>(kScenes, rowView, kLoose, kBoxes, kStaged);
    return scenes;
}
need_parts::ViewRows need_parts::storeRows() { return {.clips = kBoxes, .pickups = kLoose}; }

}  // namespace wm::levels::level11
