// The clips of "main12"'s close views in the stage form: the handle of "zoom60", the pillar of
// "zoom61" (rows of the kit's staged engine) and the two door keys of "zoom65" and "zoom67".
#include "kit/scene/staged_views.h"
#include "levels/level01/views/b/view_clips.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

namespace {

constexpr const char* kHandleView = "zoom60";
constexpr const char* kHoleView = "zoom61";
constexpr const char* kHandleTurned = "handle2_click5";

// A turned handle has done its work: its close view passes straight on to the pillar.
void handleTurned(kit::GameMc& game, const rt::ClipPtr&) {
    if (levelShows(game, kHandleView)) goToRoom(game, kHoleView);
}

// The pillar rises once the handle is turned, unless it has risen before; till then the package's
// words say that it waits for the handle (waitNeeds).
void pillarRises(kit::GameMc& game, const rt::ClipPtr& clip) {
    game.markWait(clip, {kHandleTurned});
    if (!game.flag(kHandleTurned)) return;
    if (game.flag("piller_up")) return clip->gotoAndStop("b");
    if (!clip->hasLabel("a1")) return;  // a package without the rise: better still than locked
    game.enablefalse();                 // stage "b" lifts it
    game.playFromStage(clip, "a");
}

void symbolUncovered(kit::GameMc&, const rt::ClipPtr& clip) {
    if (rt::ClipPtr cutt = clip->child("cutt")) cutt->setVisible(false);
}

// The lever (item 30) dropped at "a" of the handle plays "a1" (drop rules); a click on mk then
// turns it to "c". The cutting plier (item 3) dropped at "b" of the risen pillar plays "b1" (drop
// rules) and uncovers the symbol. The game's callbacks: startfmain12_handle, middlefmain12_handle,
// lastfmain12_handle; startfmain12_hole, middlefmain12_hole, lastfmain12_hole.
constexpr kit::StagedClip kStaged[] = {
    {.view = kHandleView, .clip = "fmain12_handle",
     .stages = {{{.label = "a", .doneFlag = "i30_Hit"},
                 {.label = "b", .doneFlag = "handle2_click", .opens = kit::Opens::ByClick, .clickArea = "mk",
                  .openLabel = "b1"},
                 {.label = "c", .ownStep = handleTurned, .setsFlag = kHandleTurned}}}},
    {.view = kHoleView, .clip = "fmain12_hole",
     .stages = {{{.label = "a", .ownStep = pillarRises},
                 {.label = "b", .doneFlag = "i3_Hit", .setsFlag = "piller_up"},
                 {.label = "c", .ownStep = symbolUncovered, .rewards = {{{"oc", 46, "goldcoine_taken1"}}}}}}},
};

constexpr kit::StagedClips kStagedSet{.rows = kStaged};

}  // namespace

const kit::StagedClips& stagedClips() { return kStagedSet; }

// The hammer dropped at "a" plays "a1" (drop rules); at "b" it comes back to the bar or, with
// both keys struck, leaves it; "c" is the struck key.
void bindHammerKey(GameMc1& game, const HammerKey& row, const rt::ClipPtr& clip) {
    if (!clip) return;
    clip->stop();
    GameMc1* g = &game;
    const HammerKey* r = &row;
    bindStageSteps(game, clip, [g, r](const rt::ClipPtr& mc, const std::string& stage) {
        if (stage == "a") {  // startfmain12_key1 / startfmain12_key2
            mc->stop();
            if (g->flag(r->hitFlag)) showLastFrame(mc);
        } else if (stage == "b") {  // middlefmain12_key1 / middlefmain12_key2
            if (const MultiUseItem* m = multiUseItem(31)) g->multiUseStep(m->picture, {m->uses[0], m->uses[1]});
        } else if (stage == "c") {  // lastfmain12_key1 / lastfmain12_key2
            mc->stop();
            g->enabletrue();
        }
    });
}

}  // namespace wm::levels::level01
