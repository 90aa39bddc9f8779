/*
 * Runs the first group of close views from constant row tables, with hand-written steps where a
 * row is not enough. viewScenesA registers the views, and rowView finds the one entered by trying
 * the bound, stateful and staged tables in turn before the pickups. Progress lives in the game's
 * flags, which the steps read to show a clip as it was left. Deferred callbacks hold their clips
 * weakly and lock them when they fire, since a clip may be gone by then.
 */
#include "levels/level12/views/a/views_a.h"

#include "kit/scene/clip_steps.h"
#include "kit/scene/lock_of_row.h"
#include "kit/scene/pickup_views.h"
#include "levels/level12/game_mc12.h"
#include "levels/level12/scenes/scene_table.h"
#include "levels/level12/tables/dial_locks.h"
#include "levels/level12/tables/sounds.h"

namespace wm::levels::level12 {

namespace {

using kit::MultiUse;
using kit::Opens;
using kit::Reward;
using kit::Stage;

// The own step of "zoom11" at "a". With num2_Corrected set the cup goes to its last frame, where
// picture 9 lies; until then a click on puz leads to the dials at "b".
void cupAtA(kit::GameMc& g, const rt::ClipPtr& clip) { puzThenLock(g, clip, "num2_Corrected"); }

// The three uses fall in "zoom5", "zoom14" and "zoom16", whose rows name i36_Hit, i36_Hit1 and
// i36_Hit2 as their doneFlag.
constexpr MultiUse kHammer{36, {"i36_Hit", "i36_Hit1", "i36_Hit2"}};
// i6_Hit belongs to "zoom9" and i6_Hit1 to "zoom25"; i6_Hit2 is for "iner2", which stands in the
// other group's tables.
constexpr MultiUse kScraper{6, {"i6_Hit", "i6_Hit1", "i6_Hit2"}};


// "zoom5"'s last stage leads back into the room, where the house door now stands open.
void wayOpened(kit::GameMc& g, const rt::ClipPtr&) {
    // Rooms bind this step to their own copies of the clip as well, so without the test a copy
    // standing at "c" would also send the player to "main1".
    if (kit::levelShows(g, "zoom5")) kit::goToRoom(g, "main1");
}

// clang-format off
constexpr kit::StatefulClip kStateful[] = {
    {.view = "zoom3",  .back = "main1", .clip = "fzoom3_woodanim",  .doneFlag = "i4_Hit",   .rewards = {Reward{.child = "oc", .picture = 3}}},
    {.view = "zoom7",  .back = "main2", .clip = "fzoom7_draw1",     .opens = Opens::ByLock, .rewards = {Reward{.child = "oc", .picture = 5}}},
    {.view = "zoom8",  .back = "main1", .clip = "fzoom8_grill",     .doneFlag = "i5_Hit",   .rewards = {Reward{.child = "oc", .picture = 6}}},
    // the scraper comes back to the bar at frame 12, or leaves it after its third use
    {.view = "zoom9",  .back = "main2", .clip = "fzoom9_photo",     .doneFlag = "i6_Hit",   .middleFrame = 12, .multiUse = &kScraper,
     .rewards = {Reward{.child = "oc", .picture = 7}}},
    {.view = "zoom10", .back = "main2", .clip = "fzoom10_bowl",     .doneFlag = "i7_Hit",   .setsFlag = "Clue2_Saw",
     .rewards = {Reward{.child = "oc", .picture = 8}}},
    // the key opens the door of "main3": back to "main2" at once, and on every later entry
    {.view = "zoom15", .back = "main2", .clip = "fzoom15_keyhole",  .doneFlag = "i12_Hit",  .returnTo = {.room = "main2"}},
    {.view = "zoom16", .back = "main3", .clip = "fzoom16_fishtank", .doneFlag = "i36_Hit2", .middleFrame = 26, .multiUse = &kHammer,
     .rewards = {Reward{.child = "oc", .picture = 13}}},
    {.view = "zoom20", .back = "main3", .clip = "fzoom20_dust",     .doneFlag = "i16_Hit",  .setsFlag = "Clue6_Saw",
     .rewards = {Reward{.child = "oc", .picture = 17}}},
};

// Each row lists its stages in the order the clip passes them: "zoom19" needs i15_Hit at "a" and
// then i14_Hit at "b" before picture 16 lies at "c". Rows where a multi-use item does the work
// also name it with a passLabel, which must be a label of the clip between two stages.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom5", .back = "main1", .clip = "fzoom5_wayanim", .stages = {{
        {.label = "a", .doneFlag = "i36_Hit"},
        {.label = "b", .doneFlag = "i3_Hit"},
        {.label = "c", .ownStep = wayOpened},
    }}, .passLabel = "a2", .passMultiUse = &kHammer},
    {.view = "zoom11", .back = "main2", .clip = "fzoom11_cup1", .stages = {{
        {.label = "a", .ownStep = cupAtA},
        {.label = "b", .opens = Opens::ByLock},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 9}}},
    }}},
    {.view = "zoom14", .back = "main2", .clip = "fzoom14_ventilator", .stages = {{
        {.label = "a", .doneFlag = "i36_Hit1"},
        {.label = "b", .doneFlag = "i10_Hit"},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 12}}},
    }}, .passLabel = "a2", .passMultiUse = &kHammer},
    {.view = "zoom19", .back = "main3", .clip = "fzoom19_icecube", .stages = {{
        {.label = "a", .doneFlag = "i15_Hit"},
        {.label = "b", .doneFlag = "i14_Hit"},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 16}}},
    }}},
    {.view = "zoom25", .back = "main3", .clip = "fzoom25_cup", .stages = {{
        {.label = "a", .doneFlag = "i6_Hit1"},
        {.label = "b", .doneFlag = "ccupb_click1", .opens = Opens::ByClick, .clickArea = "f", .openLabel = "b1", .sound = kSlide},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 20}}},
    }}, .passLabel = "a2", .passMultiUse = &kScraper},
};

// The picture number is the index into strInventoryObject, which supplies the item's name and
// taken flag: 15 is the bowl with bowlfire_taken1. The order of that table must therefore not
// change without these rows.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom1",  .back = "main1", .clip = "fzoom1_head",    .picture = 1},
    {.view = "zoom2",  .back = "main1", .clip = "fzoom2_wood",    .picture = 2},
    {.view = "zoom4",  .back = "main1", .clip = "fzoom4_sawhead", .picture = 4},
    {.view = "zoom13", .back = "main2", .clip = "fzoom13_table",  .picture = 11},
    {.view = "zoom17", .back = "main3", .clip = "fzoom17_cloth",  .picture = 14},
    {.view = "zoom18", .back = "main2", .clip = "fzoom18_bowl",   .picture = 15},
};
// clang-format on

constexpr kit::StatefulClips kStatefulSet{.rows = kStateful, .lockOf = lockOfView};
// Rows marked Opens::ByLock carry no lock data themselves; lockOfView finds it by the view's name.
constexpr kit::StagedClips kStagedSet{.rows = kStaged, .lockOf = lockOfView};

// --- "zoom6": four spots, clicked in any order; the fourth one's end shows the clue.
constexpr int kSpots = 4;

// Restores the paper from fire_click1 to fire_click4. With all four set it jumps to the last
// frame, where the other step of bindPaper records the clue; otherwise each spot's animation is
// put at its end or its start by its own flag.
void paperAtStart(GameMc12& g, const rt::ClipPtr& paper) {
    paper->stop();
    if (g.checkvariables(kSpots, "fire_click")) return kit::showLastFrame(paper);
    // The callback below is stored on a child of the paper, so a strong pointer in it could keep
    // the paper alive through its own child.
    rt::WeakClip weakPaper = paper;
    for (int k = 1; k <= kSpots; ++k) {
        const std::string n = std::to_string(k);
        rt::ClipPtr anim = paper->child("i" + n);
        rt::ClipPtr spot = paper->child("m" + n);
        // A spot whose art is incomplete is reported and passed over, so the others still work.
        if (!anim || !spot) {
            g.warn("fzoom6_paperanim lacks its spot " + n);
            continue;
        }
        if (g.flag("fire_click" + n))
            anim->gotoAndStop(anim->totalFrames());
        else
            anim->stop();
        rt::WeakClip weakAnim = anim, weakSpot = spot;
        kit::armClick(spot, "fzoom6_paperanim_clickfun", [weakAnim, weakSpot] {
            rt::ClipPtr a = weakAnim.lock();
            // Frame 1 is the waiting frame, so play begins at 2. The spot is then disarmed, or a
            // second click would restart the animation midway.
            if (a) a->gotoAndPlay(2);
            kit::disarm(weakSpot.lock(), "fzoom6_paperanim_clickfun");
        });
        // The flag is set at the animation's end and not at the click, so a spot left midway is
        // still to do at the next visit. With 1, 2 and 4 done, the end of 3 sets fire_click3, the
        // check passes and the paper shows its last frame.
        kit::bindFrame(anim, 0, [&g, n, weakPaper](const rt::ClipPtr& a) {
            a->stop();
            g.setFlag("fire_click" + n);
            if (g.checkvariables(kSpots, "fire_click"))
                if (rt::ClipPtr p = weakPaper.lock()) kit::showLastFrame(p);
        });
    }
}

// The last frame itself records the clue, so it does not matter whether the paper got there
// through the fourth spot or through flags already set on entry.
void bindPaper(GameMc12& g, const rt::ClipPtr& paper) {
    kit::bindFirstAndLast(
        paper, [&g](const rt::ClipPtr& p) { paperAtStart(g, p); },
        [&g](const rt::ClipPtr& p) {
            p->stop();
            g.setFlag("Clue1_Saw");
        });
}

// --- "zoom23": the socket's holes hold their symbols; the drops are the kit's (rules 31 to 34).
void bindSocket(GameMc12& g, const rt::ClipPtr& socket) {
    if (!socket) return;
    // Gives each hole a stop of its own, as the socket's first-frame step below halts them only
    // when that frame is entered.
    for (int k = 1; k <= 4; ++k) kit::bindFrame(socket->child("i" + std::to_string(k)), 0, [](const rt::ClipPtr& h) { h->stop(); });
    kit::bindFirstAndLast(
        socket,
        [&g](const rt::ClipPtr& s) {
            s->stop();
            // Once winksolved1 is set the separate winkhit flags no longer matter; before that,
            // each one fills its own hole.
            if (g.flag("winksolved1")) return kit::showLastFrame(s);
            for (int k = 1; k <= 4; ++k) {
                rt::ClipPtr hole = s->child("i" + std::to_string(k));
                if (!hole) continue;
                hole->stop();
                if (g.flag("winkhit" + std::to_string(k))) kit::showLastFrame(hole);
            }
        },
        [&g](const rt::ClipPtr& s) {
            // This step serves both the moment of solving and later entries, so the reward is
            // offered again as long as the view leads here.
            s->stop();
            g.enabletrue();
            kit::offerReward(g, s, {.child = "oc", .picture = 19});
        });
}

// --- "zoom24": the recorder opens on a click, takes the sello tape, then its keys take the order.
constexpr int kKeys = 7;

// Arms the keys S1 to S7. The recorder object judges each press and the clip only mirrors its
// answer: a good press moves the key and the display on by one frame, a wrong one puts the display
// and all the keys back to frame 1. From frame 1, three good presses bring the display to 4, and a
// wrong fourth returns it to 1.
void recorderKeys(GameMc12& g, const rt::ClipPtr& rec) {
    if (rt::ClipPtr display = rec->child("chesld")) display->stop();
    rt::WeakClip weakRec = rec;
    for (int k = 1; k <= kKeys; ++k) {
        const std::string name = "S" + std::to_string(k);
        rt::ClipPtr key = rec->child(name);
        if (!key) {
            g.warn("fzoom24_taperecord lacks its key " + name);
            continue;
        }
        key->stop();
        rt::WeakClip weakKey = key;
        kit::armClick(key, "ccfun", [&g, name, weakRec, weakKey] {
            rt::ClipPtr r = weakRec.lock();
            rt::ClipPtr pressed = weakKey.lock();
            if (!r || !pressed) return;
            // order_saw is read at the press and not when the key is armed, so a change made since
            // then counts.
            const TapeRecorder::Press p = g.recorder.press(name, g.flag("order_saw"));
            rt::ClipPtr display = r->child("chesld");
            // This test must come before any frame change, since an ignored press leaves key and
            // display as they are.
            if (p == TapeRecorder::Press::Ignored) return;
            if (p == TapeRecorder::Press::Wrong) {
                if (display) display->gotoAndStop(1);
                // Goes through all seven keys, so no record of the ones pressed so far is needed.
                for (int j = 1; j <= kKeys; ++j)
                    if (rt::ClipPtr key = r->child("S" + std::to_string(j))) key->gotoAndStop(1);
                return;
            }
            // The press that completes the order still moves the key and the display like any good
            // one; the clue flag follows after that.
            pressed->nextFrame();
            if (display) display->nextFrame();
            if (p == TapeRecorder::Press::Complete) g.setFlag("Clue3_Saw");
        });
    }
}

// Handles the label the recorder has reached. While i19_Hit is unset, a click leads from "a" to
// "b", where the sello tape is awaited. Once it is set, a click at "a", or simply reaching "b",
// leads to the last frame, "c", where the keys are armed.
void recorderStage(GameMc12& g, const rt::ClipPtr& rec, const std::string& stage) {
    if (stage != "a") g.enabletrue();
    rec->stop();
    if (stage == "a") {
        // With the tape already in, even the closed recorder shows the wire in its final frame.
        if (rt::ClipPtr wire = rec->child("wire")) {
            wire->stop();
            if (g.flag("i19_Hit")) wire->gotoAndStop(wire->totalFrames());
        }
        rt::WeakClip weak = rec;
        // a click opens it, at every visit: the click is not recorded
        kit::armClick(rec, "fzoom24_taperecord_fun", [&g, weak] {
            rt::ClipPtr r = weak.lock();
            if (!r) return;
            // The flag is read at the click. While it is unset the click acts only at "a", so the
            // handler does nothing to a recorder that already stands at "b".
            if (g.flag("i19_Hit"))
                kit::showLastFrame(r);
            else if (r->currentLabel() == "a")
                r->gotoAndStop("b");
        });
        return;
    }
    if (stage == "b") {
        if (g.flag("i19_Hit")) kit::showLastFrame(rec);
        return;  // the sello tape goes in here (drop rule 14)
    }
    if (stage == "c") recorderKeys(g, rec);
}

void bindRecorder(GameMc12& g, const rt::ClipPtr& rec) {
    kit::bindStageSteps(g, rec, [&g](const rt::ClipPtr& r, const std::string& stage) { recorderStage(g, r, stage); });
}

// This view has neither a row nor a clip step, so its handler only sets the way back.
void zoom21Handler(GameMc12& g) { g.backFrame = "main2"; }

// The clips with steps of their own, bound on the view's clip or a room's copy.
constexpr kit::BoundView<GameMc12> kBound[] = {
    {.view = "zoom6", .back = "main1", .clip = "fzoom6_paperanim", .bind = bindPaper},
    {.view = "zoom23", .back = "main3", .clip = "fzoom23_symbolhit", .bind = bindSocket},
    {.view = "zoom24", .back = "main3", .clip = "fzoom24_taperecord", .bind = bindRecorder},
};
// A view's rows, in whichever of the group's engines holds them.
void rowView(GameMc12& g, const char* label) {
    // The first engine that holds the label enters the view and ends the search. The pickups come
    // last because nothing is tried after them and their result is not used.
    if (kit::enterBoundView(g, kBound, label) || kit::enterStatefulView(g, kStatefulSet, label) ||
        kit::enterStagedView(g, kStagedSet, label))
        return;
    kit::enterPickupView(g, kPickups, label);
}

}  // namespace

// The cup of "zoom11" and the bricks of "zoom38": until the lock behind puz opens, every entry
// starts at "a".
void puzThenLock(kit::GameMc& g, const rt::ClipPtr& clip, const char* solved) {
    // A solved clip returns before puz is armed, so its lock is not shown again.
    if (g.flag(solved)) return kit::showLastFrame(clip);
    rt::WeakClip weak = clip;
    kit::armClick(clip->child("puz"), "puz_clk", [weak] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndStop("b");
    });
}

// The first three of these accessors also feed viewSceneNeedsA, so a row added to their tables
// changes the art that function asks for.
const kit::StatefulClips& statefulClipsA() { return kStatefulSet; }
const kit::StagedClips& stagedClipsA() { return kStagedSet; }
std::span<const kit::PickupView> pickupsA() { return kPickups; }
std::span<const kit::BoundView<GameMc12>> boundViewsA() { return kBound; }

// Only the view's name is taken from the row, which lets both view groups share this function. The
// name in the dial lock table must match the row's exactly.
std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {});
}

std::span<const SceneEntry> viewScenesA() {
    // Static, because the returned span points into it. A view becomes a scene of this group by
    // standing in one of the tables passed here or by having a handler in the list.
    static const std::vector<SceneEntry> scenes =
        kit::viewEntries<GameMc12>({{"zoom21", zoom21Handler}}, rowView, kPickups, kStateful, kStaged, kBound);
    return scenes;
}

}  // namespace wm::levels::level12
