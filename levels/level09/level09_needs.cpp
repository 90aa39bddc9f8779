// What the rows say is not listed again: each view's back arrow, its stateful, staged and pick-up
// clips with what lies in them, the locks' dials and confirm buttons, and the rooms' copies of
// them, come from the scene groups' rows. Listed here are the art of each kind of clip, what a
// bound view shares with its room's copy, the views' own controls and the rooms' own clips.
#include "levels/level09/level09_needs.h"

#include <vector>

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "kit/manifest/table_needs.h"
#include "levels/level09/level09_clues.h"
#include "levels/level09/tables/dial_locks.h"
#include "levels/level09/tables/level_tables.h"

namespace wm::levels::level09 {

namespace {

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr FrameSpan kFirst{1, 1};
constexpr FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};

// A clip that waits at "s1" and opens from "p1" to its last frame, where its items lie.
constexpr ClipNeed kOpens{.frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}};
constexpr ClipNeed kAtEnd{.on = kEnd};

constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
// A view whose seeing is a lock's clue: its picture, drawn with its words (level09_clues.cpp).
constexpr ClipNeed kClueView[] = {{.path = "downbtn"}, {.path = "clue", .role = kit::ClipRole::Plain}};
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};

// A staged clip waits at each stage on a frame of its own and plays "p1", "p2" ... on to the next
// stage, but where the stage's own step moves it on.
constexpr const char* kPlays[] = {"p1", "p2", "p3", "p4", "p5", "p6"};
ClipNeed stagedArt(const kit::StagedClip& row) {
    ClipNeed art{.frames = 0};
    auto next = [&art](const char* label) {
        art.labels[art.frames] = label;
        art.labelFrames[art.frames] = art.frames + 1;
        ++art.frames;
    };
    for (size_t k = 0; k < row.stages.size() && row.stages[k].label; ++k) {
        if (k > 0 && !row.stages[k - 1].ownStep) next(kPlays[k - 1]);
        next(row.stages[k].label);
    }
    return art;
}

// The locks' dials, drawn smaller in the room's copies; the confirm buttons lock1 and lock2.
constexpr kit::LockArt kLockArt{.dials = {.frames = 11, .on = kFirst, .w = 30, .h = 30},
                                .confirm = ClipNeed{.frames = 2}};
constexpr kit::LockArt kRoomLockArt{.dials = {.frames = 11, .on = kFirst, .w = 12, .h = 12},
                                    .confirm = ClipNeed{.frames = 2}};

// --- what a bound view shares with its room's copy: the clip and what lies in it
// The wire box: cover "s1", wires "s2", lever "s3", pulled by "p1" to "s4".
constexpr ClipNeed kWireBox[] = {
    {.path = "m1zoom1", .frames = 6, .labels = {"s1", "s2", "s3", "p1", "s4"}, .labelFrames = {1, 2, 3, 4, 6}},
    {.path = "m1zoom1/oc", .on = {1, 3}},
    {.path = "m1zoom1/oc", .count = 4, .on = {2, 2}},
    {.path = "m1zoom1/a", .count = 4, .frames = 2, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .on = {2, 2}, .w = 20, .h = 20},
};
constexpr ClipNeed kDrawingBox[] = {
    {.path = "m2zoom6", .frames = 6, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 6}},
    {.path = "m2zoom6/obj1", .on = kEnd},
    {.path = "m2zoom6/obj2", .on = kEnd},
};
// The trolley's wheels wait at "s2" from the start (the art runs into it by itself).
constexpr ClipNeed kWheels[] = {{.path = "m2zoom8", .frames = 2, .labels = {"s2", "s3"}, .labelFrames = {1, 2}}};
constexpr ClipNeed kLanternNook[] = {{.path = "m2zoom11", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}}};
constexpr ClipNeed kWheelSwap[] = {{.path = "m2zoom20", .frames = 4}, {.path = "m2zoom20/obj1", .on = kEnd}};
constexpr ClipNeed kPath[] = {
    {.path = "m3zoom34", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "m3zoom34/obj1", .on = {5, 5}},
};
constexpr ClipNeed kDoor41[] = {
    {.path = "m4zoom41", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "m4zoom41/obj1", .on = {3, 3}},
};
constexpr ClipNeed kPairs[] = {{.path = "m4zoom44", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
                               {.path = "m4zoom44/obj1", .on = kEnd}};
constexpr ClipNeed kHeads[] = {{.path = "m4zoom49", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
                               {.path = "m4zoom49/obj1", .on = kEnd}};
constexpr ClipNeed kPhoto[] = {
    {.path = "m4zoom50", .frames = 5, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 5}},
    {.path = "m4zoom50/obj1", .on = {5, 5}},
};
constexpr SceneNeeds kShared[] = {
    {"zoom1", kWireBox}, {"zoom6", kDrawingBox}, {"zoom8", kWheels}, {"zoom11", kLanternNook},
    {"zoom20", kWheelSwap}, {"zoom34", kPath}, {"zoom41", kDoor41}, {"zoom44", kPairs},
    {"zoom49", kHeads}, {"zoom50", kPhoto},
};

// --- the views' own controls
constexpr ClipNeed kDrawing[] = {
    {.path = "m2zoom6/s1", .frames = 5, .on = kFirst, .role = kit::ClipRole::Dial},
    {.path = "m2zoom6/lock2", .frames = 2, .on = {1, 2}, .role = kit::ClipRole::Confirm},
    // n1 steps the dial on frame 1 and is the drawing's first point on frame 2
    {.path = "m2zoom6/n", .count = 7, .frames = 2, .on = {1, 2}, .w = 30, .h = 30},
    {.path = "m2zoom6/btn1", .on = {2, 2}, .role = kit::ClipRole::Button, .words = "Reset"},
};
constexpr ClipNeed kWheelHoles[] = {
    {.path = "m2zoom8/a", .count = 4, .frames = 3, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .on = {1, 1}, .w = 24, .h = 24},
};
// The ring i1 to i5 in a row, each outer place i6 to i10 under its partner; a turn moves every
// wheel one place to the right, the last to the first. Frames 1 to 5 are wheels 1 to 5, 6 empty.
constexpr const char* kWheelNumbers[] = {"1", "2", "3", "4", "5", nullptr};
constexpr double kWheelStep = 54, kRingY = 8, kOuterY = 70;
#define WHEEL_PLACE(k, col, row)                                                                       \
    {.path = "m2zoom20/i" #k, .frames = 6, .on = kFirst, .x = 8 + (col) * kWheelStep, .y = (row), .w = 44, \
     .h = 44, .frameWords = kWheelNumbers}
constexpr ClipNeed kWheelPlaces[] = {
    WHEEL_PLACE(1, 0, kRingY), WHEEL_PLACE(2, 1, kRingY), WHEEL_PLACE(3, 2, kRingY), WHEEL_PLACE(4, 3, kRingY),
    WHEEL_PLACE(5, 4, kRingY), WHEEL_PLACE(6, 0, kOuterY), WHEEL_PLACE(7, 1, kOuterY), WHEEL_PLACE(8, 2, kOuterY),
    WHEEL_PLACE(9, 3, kOuterY), WHEEL_PLACE(10, 4, kOuterY),
    {.path = "m2zoom20/n1", .on = kFirst, .role = kit::ClipRole::Button, .words = "Turn the top row \u2192"},
    {.path = "m2zoom20/skip_btn", .on = kFirst},
};
constexpr ClipNeed kPathNodes[] = {
    {.path = "m3zoom34/n", .count = 31, .frames = 2, .on = {3, 3}, .w = 20, .h = 20},
    {.path = "m3zoom34/skip_btn", .on = {3, 3}},
};
constexpr ClipNeed kSymbolHoles[] = {{.path = "m4zoom41/a", .count = 6, .frames = 2, .on = {2, 2}, .w = 24, .h = 24}};
constexpr ClipNeed kPairTiles[] = {
    {.path = "m4zoom44/n", .count = 18, .frames = 2, .on = kFirst, .w = 24, .h = 24},
    {.path = "m4zoom44/man1", .frames = 20, .on = kFirst}, {.path = "m4zoom44/man2", .frames = 20, .on = kFirst},
    {.path = "m4zoom44/skip_btn", .on = kFirst},
};
constexpr ClipNeed kPhotoBoard[] = {
    {.path = "m4zoom50/a", .on = kFirst, .w = 80, .h = 40},
    {.path = "m4zoom50/a", .count = 2, .frames = 2, .on = kFirst, .w = 24, .h = 24},
    {.path = "m4zoom50/N", .count = 8, .frames = 8, .on = {2, 2}, .w = 30, .h = 30},
};
constexpr ClipNeed kPlinths[] = {{.path = "m4zoom49/a", .count = 5, .frames = 2, .on = kFirst, .w = 24, .h = 24}};
// The photo piece is used on the hinge a1 only.
constexpr ClipNeed kHinge46[] = {{.path = "m4zoom46/a1", .on = kFirst}};
// The ladder's six sockets; its sockets' own ends take it on to "s3", with no "p2" of its own.
constexpr ClipNeed kLadder[] = {
    {.path = "iner6mc/a", .count = 6, .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .on = {3, 3}, .w = 20, .h = 20},
};
constexpr SceneNeeds kControls[] = {
    {"zoom6", kDrawing}, {"zoom8", kWheelHoles}, {"zoom20", kWheelPlaces}, {"zoom34", kPathNodes},
    {"zoom41", kSymbolHoles}, {"zoom44", kPairTiles}, {"zoom46", kHinge46}, {"zoom49", kPlinths},
    {"zoom50", kPhotoBoard}, {"iner6", kLadder},
};

// --- the rooms' own clips: hotspots, hotspots within copies, the trolleys and the ladder
constexpr ClipNeed kMain1[] = {{.path = "zoom1"}};
constexpr ClipNeed kMain2[] = {
    {.path = "zoom", .count = 7}, {.path = "zoom10"}, {.path = "zoom11"}, {.path = "zoom12"}, {.path = "zoom13"},
    {.path = "zoom14"}, {.path = "zoom15"}, {.path = "zoom16"}, {.path = "zoom17"}, {.path = "zoom18"},
    {.path = "zoom19"}, {.path = "zoom20"}, {.path = "zoom21"},
    {.path = "m2zoom8/a", .count = 4, .frames = 3, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .on = {1, 1}, .w = 12, .h = 12},
    {.path = "m2zoom8/zoom8", .on = {1, 1}},
    {.path = "m2zoom9/zoom9", .on = kFirst},
    {.path = "wheel3"}, {.path = "wheel3/obj1"}, {.path = "m2wheel4"},
    {.path = "m2trally", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m2trally/a1", .on = kFirst},
};
constexpr ClipNeed kMain3[] = {
    {.path = "zoom22"}, {.path = "zoom23"}, {.path = "zoom24"}, {.path = "zoom25"}, {.path = "zoom26"},
    {.path = "zoom27"}, {.path = "zoom29"}, {.path = "zoom30"}, {.path = "zoom31"}, {.path = "zoom32"},
    {.path = "zoom33"}, {.path = "zoom34"}, {.path = "zoom35"}, {.path = "zoom36"}, {.path = "zoom37"},
    {.path = "main2"},
    {.path = "m3zoom28/zoom28", .on = {1, 6}}, {.path = "m3zoom28/main4", .on = {7, 7}},
    {.path = "lever", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "door", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m3trally", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
};
constexpr ClipNeed kMain4[] = {
    {.path = "zoom39"}, {.path = "zoom40"}, {.path = "zoom41"}, {.path = "zoom42"}, {.path = "zoom43"},
    {.path = "zoom44"}, {.path = "zoom45"}, {.path = "zoom46"}, {.path = "zoom47"}, {.path = "zoom48"},
    {.path = "zoom49"}, {.path = "zoom50"}, {.path = "zoom51"}, {.path = "main3"},
    {.path = "leader", .frames = 1, .w = 60, .h = 40}, {.path = "leader/l1", .on = kFirst},
};
constexpr SceneNeeds kRooms[] = {{"main1", kMain1}, {"main2", kMain2}, {"main3", kMain3}, {"main4", kMain4}, {"main5", {}}};

constexpr const char* kSounds[] = {"sambric_click", "sambric_slide", "sambric_cboard", "itemcollect", "arrowsnd",
                                   "sambric_soundBg"};

// A group's view rows: each view's back arrow (a clue view's with its picture, an item close-up's
// close button), its clips and what lies in them, in the view and in the room's copy.
void addViews(std::vector<SceneNeeds>& v, const GroupRows& rows, std::span<const ClipNeed> back = kBack) {
    using kit::addScenes;
    addScenes(v, kit::eachRow(rows.opened, &kit::StatefulClip::view, back));
    addScenes(v, kit::eachRow(rows.staged, &kit::StagedClip::view, back));
    addScenes(v, kit::eachRow(rows.pickups, &kit::PickupView::view, back));
    addScenes(v, kit::eachRow(rows.bound, &kit::BoundView<GameMc9>::view, back));
    addScenes(v, kit::eachRow(rows.clues, &kit::ClueView::view, kClueView));
    for (const bool inRoom : {false, true}) {
        addScenes(v, kit::statefulNeeds(rows.opened, {.clip = kOpens, .reward = kAtEnd, .inRoom = inRoom}));
        addScenes(v, kit::stagedChildNeeds(rows.staged, {.clip = stagedArt, .inRoom = inRoom}));
    }
    addScenes(v, kit::pickupNeeds(rows.pickups, {}, {}));
    addScenes(v, kit::needPerRow(rows.pickups, &kit::PickupView::back, &kit::PickupView::clip));
    addScenes(v, kit::inBackRoom(kShared, rows.bound));
    addScenes(v, kit::inBackRoom(kit::lockNeeds(dialLocks(), kRoomLockArt), rows.opened));
}

std::span<const SceneNeeds> allScenes() {
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v(std::begin(kRooms), std::end(kRooms));
        addViews(v, viewRows1());
        addViews(v, viewRows2());
        addViews(v, closeUpRows(), kClose);
        kit::addScenes(v, kit::lockNeeds(dialLocks(), kLockArt));
        v.insert(v.end(), std::begin(kShared), std::end(kShared));
        v.insert(v.end(), std::begin(kControls), std::end(kControls));
        return v;
    }();
    return scenes;
}
constexpr kit::SceneNeedsGroup kSceneGroups[] = {allScenes};

}  // namespace

kit::LevelNeeds level09Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kSounds, .clues = clueNeeds()});
}

void registerLevel09Needs() { kit::registerLevelNeeds(kLevel, level09Needs); }

}  // namespace wm::levels::level09
