// The close views of rooms 3 and 4, "zoom24" to "zoom51": pick-ups, clips that open when an item
// is used on them, the rock, the chain, the symbol door and the statue heads. The puzzles of
// "zoom34", "zoom44" and "zoom50" have steps of their own (views/b/puzzles.cpp).
#include "kit/drop/socket_holes.h"
#include "kit/scene/bound_views.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "levels/level09/level09_needs.h"
#include "levels/level09/rooms/room_copies.h"
#include "levels/level09/scenes/scene_table.h"
#include "levels/level09/views/b/puzzles.h"

namespace wm::levels::level09 {

namespace {

using kit::MultiUse;
using kit::Opens;
using kit::StatefulClip;

constexpr MultiUse kHammer{38, {"i38_hit1", "i38_hit"}};
constexpr MultiUse kScale{10, {"i10_hit1", "i10_hit1"}};
constexpr MultiUse kPickAxe{35, {"i35_hit", "i35_hit1"}};
// i54_hit is the use at "zoom11" in views_a.cpp; i54_hit1 is the one at the rock, where it ends
// stage "s2" of "zoom28".
constexpr MultiUse kLantern{54, {"i54_hit", "i54_hit1"}};
// i41_hit1 ends stage "s1" of "zoom33"; i41_hit is not the done flag of any row in this file.
constexpr MultiUse kAllenKey{41, {"i41_hit1", "i41_hit"}};

// These views feed one another and the other group. "zoom25" opens on i36_hit, the lever from
// "zoom24", and gives key 11, which ends the first stage of "zoom13"; "zoom27" opens on i14_hit
// and gives the bomb, picture 39, that "zoom28" waits for. Changing a picture number or flag here
// can therefore block a view elsewhere.
constexpr StatefulClip kOpened[] = {
    {.view = "zoom25", .back = "main3", .clip = "m3zoom25", .doneFlag = "i36_hit", .rewards = {{{"obj1", 11, "key1_taken"}}}},
    {.view = "zoom27", .back = "main3", .clip = "m3zoom27", .doneFlag = "i14_hit",
     .rewards = {{{"obj1", 39, "boomb_taken"}, {"obj2", 56, "knife_taken", 2}}}},
    {.view = "zoom31", .back = "main3", .clip = "m3zoom31", .doneFlag = "i38_hit1",
     .rewards = {{{"obj1", 40, "symbol1_taken"}, {"obj2", 58, "pipe7_taken", 2}}}, .multiUseAtEnd = &kHammer},
    {.view = "zoom32", .back = "main3", .clip = "m3zoom32", .doneFlag = "i40_hit", .rewards = {{{"obj1", 41, "key4_taken"}}}},
    {.view = "zoom45", .back = "main4", .clip = "m4zoom45", .doneFlag = "i42_hit", .rewards = {{{"obj1", 13, "key3_taken"}}}},
    {.view = "zoom46", .back = "main4", .clip = "m4zoom46", .doneFlag = "i13_hit", .rewards = {{{"obj1", 46, "pic1_taken"}}}},
};
constexpr kit::StatefulClips kOpenedSet{.rows = kOpened};

// The step of the last stage of "zoom28" also runs when the room's copy of the clip is bound
// through bindCopy2. The check on the shown view keeps a copy standing at "s4" from sending the
// player to main3 again.
void backToRoom3(kit::GameMc& g, const rt::ClipPtr&) {
    if (kit::levelShows(g, "zoom28")) kit::goToRoom(g, "main3");
}

// Each stage is left on its own done flag, and a multi-use item is looked at on the stage after
// the one it ended: the pick axe ends "s1" of "zoom28" and is looked at on "s2", the lantern ends
// "s2" and is looked at on "s3". In "zoom24" the lever is listed on both "s2" and "s3", so a
// player who goes on without taking it can still get it. "zoom33" mixes item stages with two
// clicks on "oc", which set the saved flags box1_clicked and switch_clicked.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom24", .back = "main3", .clip = "m3zoom24",
     .stages = {{{.label = "s1", .doneFlag = "i10_hit"},
                 {.label = "s2", .doneFlag = "i10_hit1", .multiUse = &kScale, .rewards = {{{"obj2", 36, "lever2_taken"}}}},
                 {.label = "s3", .multiUse = &kScale,
                  .rewards = {{{"obj2", 36, "lever2_taken"}, {"obj1", 37, "tape_taken", 2}}}}}}},
    {.view = "zoom28", .back = "main3", .clip = "m3zoom28",
     .stages = {{{.label = "s1", .doneFlag = "i35_hit"},
                 {.label = "s2", .doneFlag = "i54_hit1", .multiUse = &kPickAxe},
                 {.label = "s3", .doneFlag = "i39_hit", .multiUse = &kLantern},
                 {.label = "s4", .ownStep = backToRoom3}}}},
    {.view = "zoom33", .back = "main3", .clip = "m3zoom33",
     .stages = {{{.label = "s1", .doneFlag = "i41_hit1"},
                 {.label = "s2", .doneFlag = "box1_clicked", .opens = Opens::ByClick, .clickArea = "oc", .openLabel = "p2",
                  .multiUse = &kAllenKey},
                 {.label = "s3", .doneFlag = "i28_hit"},
                 {.label = "s4", .doneFlag = "i37_hit"},
                 {.label = "s5", .doneFlag = "switch_clicked", .opens = Opens::ByClick, .clickArea = "oc", .openLabel = "p5"},
                 {.label = "s6", .doneFlag = "i58_hit"},
                 {.label = "s7", .rewards = {{{"obj1", 26, "pipe6_taken"}, {"obj2", 25, "pipe5_taken", 2}}}}}}},
};
constexpr kit::StagedClips kStagedSet{.rows = kStaged};

// Picture and taken flag must be the pair that strInventoryObject() holds at that number: "zoom51"
// gives picture 50 with stone_taken.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom26", .back = "main3", .clip = "m3zoom26", .picture = 38, .takenFlag = "hammer_taken", .child = nullptr},
    {.view = "zoom29", .back = "main3", .clip = "m3zoom29", .picture = 17, .takenFlag = "circle3_taken", .child = nullptr},
    {.view = "zoom30", .back = "main3", .clip = "m3zoom30", .picture = 18, .takenFlag = "circle4_taken", .child = nullptr},
    {.view = "zoom35", .back = "main3", .clip = "m3zoom35", .picture = 30, .takenFlag = "mask2_taken", .child = nullptr},
    {.view = "zoom36", .back = "main3", .clip = "m3zoom36", .picture = 31, .takenFlag = "mask3_taken", .child = nullptr},
    {.view = "zoom37", .back = "main3", .clip = "m3zoom37", .picture = 43, .takenFlag = "hook_taken", .child = nullptr},
    {.view = "zoom39", .back = "main4", .clip = "m4zoom39", .picture = 19, .takenFlag = "circle5_taken", .child = nullptr},
    {.view = "zoom40", .back = "main4", .clip = "m4zoom40", .picture = 20, .takenFlag = "circle6_taken", .child = nullptr},
    {.view = "zoom42", .back = "main4", .clip = "m4zoom42", .picture = 23, .takenFlag = "pipe3_taken", .child = nullptr},
    {.view = "zoom43", .back = "main4", .clip = "m4zoom43", .picture = 24, .takenFlag = "pipe4_taken", .child = nullptr},
    {.view = "zoom47", .back = "main4", .clip = "m4zoom47", .picture = 32, .takenFlag = "mask4_taken", .child = nullptr},
    {.view = "zoom48", .back = "main4", .clip = "m4zoom48", .picture = 33, .takenFlag = "mask5_taken", .child = nullptr},
    {.view = "zoom51", .back = "main4", .clip = "m4zoom51", .picture = 50, .takenFlag = "stone_taken", .child = nullptr},
};

// A socket's holes as the drop rules fill them, and how it moves on once full.
kit::SocketHoles holesOf(const GameMc9& g, const rt::ClipPtr& socket, const char* fullStage, const char* fullPlaysFrom) {
    // The holes are looked up in the drop rules by the clip's own name, so the clip must carry the
    // name the rules use as their target. The callers differ in how a full socket goes on: the
    // symbol door names a stage, "s3", and the heads name a label to play from, "p1", each passing
    // null for the other.
    kit::SocketHoles row = kit::socketHoles(g.tables().dropRules, socket->name());
    row.fullStage = fullStage;
    row.fullPlaysFrom = fullPlaysFrom;
    return row;
}

// The symbol door: a click opens its panel, six symbols fill it, and the ladder lies behind.
void symbolDoor(GameMc9& g, const rt::ClipPtr& door, const std::string& s) {
    door->stop();
    if (s == "s1") {
        // door1_clicked is a progress flag, so a door opened earlier skips the click, also after
        // Continue.
        if (g.flag("door1_clicked")) return goStage(door, "s2");
        // The handler is kept with the door's own child, so it holds the door weakly; a strong
        // pointer would let the clip keep itself alive.
        rt::WeakClip wd = door;
        kit::armClick(door, "door", [&g, wd] {
            rt::ClipPtr d = wd.lock();
            // Disarming first means a second click cannot run the handler again while the door
            // moves to "s2".
            kit::disarm(d, "door");
            g.setFlag("door1_clicked");
            goStage(d, "s2");
        });
    } else if (s == "s2") {
        kit::bindSocketHoles(g, door, holesOf(g, door, "s3", nullptr));
    } else if (s == "s3") {
        kit::disarm(door, "door");
        // offer leaves the input lock as it is, so the lock is released here before the ladder is
        // put out. Picture 44 is itself a holder: its close-up "iner6" gives the second ladder,
        // and then 44 leaves the bar.
        g.enabletrue();
        offer(g, door, "obj1", 44, "leader1_taken");
    }
}

void bindSymbolDoor(GameMc9& g, const rt::ClipPtr& clip) {
    kit::bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& s) { symbolDoor(g, c, s); });
}

// The statue heads: five plinths, each for its own head; all five open the niche with the book.
void bindHeads(GameMc9& g, const rt::ClipPtr& clip) {
    // The first frame takes the heads and the last one holds the book, so no stage labels are
    // needed. Both steps stop the clip first, or it would run on past the frame where it has to
    // wait.
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            kit::bindSocketHoles(g, c, holesOf(g, c, nullptr, "p1"));
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            // The book, picture 48, opens "iner7", which holds the photo piece 47. The photo swap
            // of "zoom50" needs that piece together with 46 from "zoom46", so this niche has to
            // open before that puzzle can start.
            offer(g, c, "obj1", 48, "book_taken");
        });
}

// clang-format off
constexpr kit::BoundView<GameMc9> kBound[] = {
    {.view = "zoom34", .back = "main3", .clip = "m3zoom34", .bind = bindTokenPath},
    {.view = "zoom41", .back = "main4", .clip = "m4zoom41", .bind = bindSymbolDoor},
    {.view = "zoom44", .back = "main4", .clip = "m4zoom44", .bind = bindPairMatching},
    {.view = "zoom49", .back = "main4", .clip = "m4zoom49", .bind = bindHeads},
    {.view = "zoom50", .back = "main4", .clip = "m4zoom50", .bind = bindPhotoSwap},
};
// clang-format on
void rowView(GameMc9& g, const char* label) {
    // The tables are tried in turn until one takes the label; the pick-ups come last, so their
    // result is not needed.
    if (kit::enterBoundView(g, kBound, label)) return;
    if (kit::enterStatefulView(g, kOpenedSet, label)) return;
    if (kit::enterStagedView(g, kStagedSet, label)) return;
    kit::enterPickupView(g, kPickups, label);
}

}  // namespace

std::span<const SceneEntry> viewScenes2() {
    // The tables listed here must be the same ones rowView tries, or a view would have a scene
    // that no table can fill. The vector is static because the caller gets only a span over it.
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc9>(rowView, kBound, kOpened, kStaged, kPickups);
    return scenes;
}
// This group has no clue views, so the fields are named and the clue rows stay at their default.
GroupRows viewRows2() { return {.opened = kOpened, .staged = kStaged, .pickups = kPickups, .bound = kBound}; }

// A room's copy gets the same steps as the close view, which is why steps that start a puzzle or
// change rooms first check which view is shown.
bool bindCopy2(GameMc9& g, const rt::ClipPtr& clip) {
    return kit::bindBoundCopy(g, kBound, clip) || kit::bindStatefulCopy(g, kOpenedSet, clip) ||
           kit::bindStagedCopy(g, kStagedSet, clip);
}

}  // namespace wm::levels::level09
