/*
 * Runs the later close views and the "iner" close-ups, mostly from constant rows, with own steps
 * for the drawer, the bricks and the levers. rowView picks the engine whose table holds the label,
 * and viewScenesB registers the same tables as scenes. In the lever puzzle control passes from
 * leversAtB to armLevers, whose listeners lead to checkdragfun, where slide_drag is set once both
 * levers are at their end. Game flags carry the progress between visits, while the levers'
 * positions are not kept.
 */
#include "levels/level12/views/b/views_b.h"

#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "levels/level12/game_mc12.h"
#include "levels/level12/scenes/scene_table.h"
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/a/views_a.h"
#include "runtime/display/stage.h"
#include "shell/contract/platform_services.h"

namespace wm::levels::level12 {

namespace {

using kit::MultiUse;
using kit::Opens;
using kit::Reward;

// Must match the entry in views_a.cpp flag for flag, as both describe the one scraper.
constexpr MultiUse kScraper{6, {"i6_Hit", "i6_Hit1", "i6_Hit2"}};

// The drawer of "zoom26" shows its lock only in its own view: the room's copy stays shut.
void drawerAtA(kit::GameMc& g, const rt::ClipPtr& clip) {
    // The solved test comes first, so a room's copy shows the open drawer too; only the move to
    // the dials is limited to the close view.
    if (g.flag("num3_Corrected")) return kit::showLastFrame(clip);
    if (kit::levelShows(g, "zoom26")) clip->gotoAndStop("b");
}
void bricksAtA(kit::GameMc& g, const rt::ClipPtr& clip) { puzThenLock(g, clip, "num5_Corrected"); }

// --- "zoom27": two levers, each pulled along frame by frame while pressed and moved over. Both at
// their end open the box. The release is heard on the stage only while a lever is pressed.
constexpr const char* kLeverKeys[] = {"downfun", "movefun"};

// Declared ahead because upfun and armLevers call it before its definition.
void checkdragfun(kit::GameMc& g, const rt::ClipPtr& box);

// Ends a pull. The stage listeners are removed before the box is looked up, so they go even when
// the box no longer exists. Then the levers stop following the pointer and the check runs once
// more.
void upfun(kit::GameMc& g, const rt::WeakClip& weakBox) {
    g.platform().stage.root()->removeEventListener(rt::EventType::MouseUp, &g, "upfun");
    g.platform().stage.root()->removeEventListener(rt::EventType::PointerLeave, &g, "upfun");
    rt::ClipPtr box = weakBox.lock();
    if (!box) return;
    // Which lever was pressed is not recorded, so the move listener is taken off both.
    for (const char* lever : {"a1", "a2"})
        if (rt::ClipPtr l = box->child(lever)) l->removeEventListener(rt::EventType::PointerMove, "movefun");
    checkdragfun(g, box);
}

// Puts both levers on frame 1 and arms them, so a half-done pull starts again at the next entry. A
// press adds a move listener to the lever but the release listeners to the stage, since the
// pointer may be let go outside the lever.
void armLevers(kit::GameMc& g, const rt::ClipPtr& box) {
    rt::WeakClip weakBox = box;
    for (const char* lever : {"a1", "a2"}) {
        rt::ClipPtr l = box->child(lever);
        if (!l) {
            g.warn(std::string("fzoom27_movep lacks its lever ") + lever);
            continue;
        }
        l->gotoAndStop(1);
        l->setButtonMode(true);
        rt::WeakClip weakLever = l;
        // Removing first keeps a lever that is armed again from ending up with two press handlers.
        l->removeEventListener(rt::EventType::MouseDown, kLeverKeys[0]);
        l->addEventListener(rt::EventType::MouseDown, kLeverKeys[0], [&g, weakBox, weakLever](rt::Event&) {
            rt::ClipPtr pressed = weakLever.lock();
            if (!pressed) return;
            pressed->removeEventListener(rt::EventType::PointerMove, kLeverKeys[1]);
            pressed->addEventListener(rt::EventType::PointerMove, kLeverKeys[1], [&g, weakBox, weakLever](rt::Event&) {
                rt::ClipPtr moved = weakLever.lock();
                rt::ClipPtr b = weakBox.lock();
                if (!moved || !b) return;
                // One move event is worth one frame, however far the pointer went: from frame 1, a
                // lever of 5 frames needs four moves. It never goes back while pulled, and at its
                // last frame it stays.
                if (moved->currentFrame() < moved->totalFrames()) moved->gotoAndStop(moved->currentFrame() + 1);
                // Checked at each move, so the box is solved as soon as the second lever arrives,
                // without waiting for the release.
                checkdragfun(g, b);
            });
            const rt::ClipPtr& root = g.platform().stage.root();
            // Leaving the stage counts as a release, or the lever would go on following a pointer
            // that comes back with the button up. Each listener is removed before it is added, so
            // repeated presses do not pile up handlers.
            for (rt::EventType t : {rt::EventType::MouseUp, rt::EventType::PointerLeave}) {
                root->removeEventListener(t, &g, "upfun");
                root->addEventListener(t, &g, "upfun", [&g, weakBox](rt::Event&) { upfun(g, weakBox); });
            }
        });
    }
}

void checkdragfun(kit::GameMc& g, const rt::ClipPtr& box) {
    rt::ClipPtr a1 = box->child("a1"), a2 = box->child("a2");
    // Moves and releases both lead here, so the flag also ensures that the opening below is
    // started only once.
    if (!a1 || !a2 || g.flag("slide_drag")) return;
    // One lever short of its end is enough to return: with a1 on its last frame and a2 one frame
    // before, nothing happens yet.
    if (a1->currentFrame() < a1->totalFrames() || a2->currentFrame() < a2->totalFrames()) return;
    g.setFlag("slide_drag");
    // The levers go dead at once, even in the middle of a pull. The stage listeners stay until the
    // release, when upfun removes them and its own call of this function stops at the flag.
    for (const rt::ClipPtr& l : {a1, a2}) {
        l->setButtonMode(false);
        for (const char* key : kLeverKeys) {
            l->removeEventListener(rt::EventType::MouseDown, key);
            l->removeEventListener(rt::EventType::PointerMove, key);
        }
    }
    rt::WeakClip weak = box;
    // The flag is already set before this wait, so a player who leaves during it loses nothing:
    // the next entry finds slide_drag and goes to "c". The box is held weakly because it may be
    // gone when the timer fires.
    g.later(200, [weak] {
        if (rt::ClipPtr b = weak.lock()) b->gotoAndPlay("b1");
    });
}

// The own step of "zoom27" at "b". A solved box skips the levers and goes to "c", where picture 22
// lies; otherwise the pull starts afresh.
void leversAtB(kit::GameMc& g, const rt::ClipPtr& box) {
    if (g.flag("slide_drag")) {
        // A clip without the label "c" is left where it stands.
        if (box->hasLabel("c")) box->gotoAndStop("c");
        return;
    }
    armLevers(g, box);
}

// clang-format off
constexpr kit::StatefulClip kStateful[] = {
    {.view = "zoom28", .back = "main1", .clip = "fzoom28_dog",    .doneFlag = "i22_Hit",
     .rewards = {Reward{.child = "oc2", .picture = 24, .reg = 2}, Reward{.child = "oc1", .picture = 23}}},
    {.view = "zoom30", .back = "main4", .clip = "fzoom30_hanger", .doneFlag = "i38_Hit", .rewards = {Reward{.child = "oc", .picture = 26}}},
    {.view = "zoom35", .back = "main3", .clip = "fzoom35_draw1",  .opens = Opens::ByLock, .rewards = {Reward{.child = "oc", .picture = 30}}},
    {.view = "zoom40", .back = "main1", .clip = "fzoom40_sand",   .doneFlag = "i34_Hit", .rewards = {Reward{.child = "oc", .picture = 35}}},
    {.view = "iner1",  .clip = "finer1_wood",        .doneFlag = "i1_Hit",  .rewards = {Reward{.child = "oc", .picture = 36}}},
    {.view = "iner5",  .clip = "finer5_chainweight", .doneFlag = "i25_Hit",
     .rewards = {Reward{.child = "oc1", .picture = 37}, Reward{.child = "oc2", .picture = 38, .reg = 2}}},
    {.view = "iner9",  .clip = "finer9_torch"},  // it only plays
};

// The order of the stages is the order of play, not of the alphabet: "zoom36" runs "a", "e", "b",
// "c", "d", and sorting them would break it. Hit flags carry the picture number of the item used,
// so "iner10" takes 40, 27 and 29, the Symbol, the candle and the lighter, before it gives 41, the
// lever.
constexpr kit::StagedClip kStaged[] = {
    {.view = "zoom26", .back = "main4", .clip = "fzoom26_draw1", .stages = {{
        {.label = "a", .ownStep = drawerAtA},
        {.label = "b", .opens = Opens::ByLock},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 21}}},
    }}},
    {.view = "zoom27", .back = "main2", .clip = "fzoom27_movep", .stages = {{
        {.label = "a", .doneFlag = "i21_Hit"},
        {.label = "b", .ownStep = leversAtB},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 22}}},
    }}},
    {.view = "zoom32", .back = "main4", .clip = "fzoom32_keycup", .stages = {{
        {.label = "a", .doneFlag = "i37_Hit"},
        {.label = "b", .doneFlag = "i24_Hit"},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 28}}},
    }}},
    // opened by f, the music plate and the lever, then opened again by g: in that order only
    {.view = "zoom36", .back = "main2", .clip = "fzoom36_player", .stages = {{
        {.label = "a", .doneFlag = "ccupb_click2", .opens = Opens::ByClick, .clickArea = "f", .openLabel = "a1", .sound = kSlide},
        {.label = "e", .doneFlag = "i30_Hit"},
        {.label = "b", .doneFlag = "i41_Hit"},
        {.label = "c", .doneFlag = "ccupb1_click2", .opens = Opens::ByClick, .clickArea = "g", .openLabel = "c1", .sound = kSlide},
        {.label = "d", .rewards = {Reward{.child = "oc", .picture = 31}}},
    }}},
    {.view = "zoom37", .back = "main3", .clip = "fzoom37_slidecup", .stages = {{
        {.label = "a", .doneFlag = "cbox_click1", .opens = Opens::ByClick, .clickArea = "f", .openLabel = "a1", .sound = kSlide},
        {.label = "b", .doneFlag = "i31_Hit"},
        {.label = "c", .setsFlag = "Clue5_Saw"},
    }}},
    // sixteen dials and no confirm button: every click tests the pattern
    {.view = "zoom38", .back = "main4", .clip = "fzoom38_bricks", .stages = {{
        {.label = "a", .ownStep = bricksAtA},
        {.label = "b", .opens = Opens::ByLock},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 33}, Reward{.child = "oc2", .picture = 34, .reg = 4}}},
    }}},
    // the scraper's third use: it comes back at "b", or leaves the bar, as the mirror plays on
    {.view = "iner2", .clip = "finer2_mirror", .stages = {{
        {.label = "a", .doneFlag = "i6_Hit2"},
        {.label = "c", .setsFlag = "mirror_color"},
    }}, .passLabel = "b", .passMultiUse = &kScraper},
    {.view = "iner10", .clip = "finer10_box", .stages = {{
        {.label = "a", .doneFlag = "i40_Hit"},
        {.label = "b", .doneFlag = "i27_Hit"},
        {.label = "c", .doneFlag = "i29_Hit"},
        {.label = "d", .rewards = {Reward{.child = "oc", .picture = 41}}},
    }}},
};

// As indexes into strInventoryObject, 25 is the cutting plier and 27 the candle.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom29", .back = "main2", .clip = "fzoom29_cutter", .picture = 25},
    {.view = "zoom31", .back = "main3", .clip = "fzoom31_candle", .picture = 27},
};

// The row names a clue flag and no picture, so this view hands out no item.
constexpr kit::ClueView kClues[] = {{.view = "zoom34", .back = "main4", .clue = "Clue4_Saw"}};
// clang-format on

constexpr kit::StatefulClips kStatefulSet{.rows = kStateful, .lockOf = lockOfView};
// lockOfView goes by the view's name, so "zoom26" and "zoom38" find their own locks with the
// function the other group uses.
constexpr kit::StagedClips kStagedSet{.rows = kStaged, .lockOf = lockOfView};

// A view's rows, in whichever of the group's engines holds them.
void rowView(GameMc12& g, const char* label) {
    // The chain stops at the first engine that holds the label, so a label should stand in one
    // table only. The clue views must be tried before the pickups, after which nothing follows.
    if (kit::enterStatefulView(g, kStatefulSet, label) || kit::enterStagedView(g, kStagedSet, label) ||
        kit::enterClueView(g, kClues, label))
        return;
    kit::enterPickupView(g, kPickups, label);
}

// Views with nothing of their own but their way back. "zoom44" has no room of its own either: it
// leads back to "main4".
void zoom39Handler(GameMc12& g) { g.backFrame = "main4"; }
void zoom43Handler(GameMc12& g) { g.backFrame = "main2"; }
void zoom44Handler(GameMc12& g) { g.backFrame = "main4"; }
// the close-ups of items that do nothing there
constexpr const char* kPlain[] = {"iner4", "iner8"};

}  // namespace

const kit::StatefulClips& statefulClipsB() { return kStatefulSet; }
const kit::StagedClips& stagedClipsB() { return kStagedSet; }
std::span<const kit::PickupView> pickupsB() { return kPickups; }

std::span<const SceneEntry> viewScenesB() {
    // kPlain is passed so that "iner4" and "iner8" become scenes although no engine has a row for
    // them. The vector is static because the returned span points into it.
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc12>(
        {{"zoom39", zoom39Handler}, {"zoom43", zoom43Handler}, {"zoom44", zoom44Handler}}, rowView, kStateful,
        kStaged, kPickups, kClues, kPlain);
    return scenes;
}

}  // namespace wm::levels::level12
