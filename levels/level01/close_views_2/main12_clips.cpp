// The clips of "main12"'s close views in the stage form: the handle of "zoom60", the pillar of
// "zoom61" and the two door keys of "zoom65" and "zoom67".
#include "levels/level01/close_views_2/view_clips.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

namespace {

constexpr const char* kHandleView = "zoom60";
constexpr const char* kHoleView = "zoom61";

// The lever (item 30) dropped at "a" plays "a1" (drop rules); a click on mk then turns it to "c".
void startfmain12_handle(GameMc1& game, const rt::ClipPtr& clip) {
    clip->stop();
    if (game.flag("i30_Hit")) clip->gotoAndStop("b");
}

void middlefmain12_handle(GameMc1& game, const rt::ClipPtr& clip) {
    game.enabletrue();
    clip->stop();
    if (game.flag("handle2_click")) {
        showLastFrame(clip);
        return;
    }
    game.Click_Movefun(clip->child("mk"), clip, "handle2_click", "b1", "");
}

// A turned handle has done its work: its close view passes straight on to the pillar.
void lastfmain12_handle(GameMc1& game, const rt::ClipPtr& clip) {
    game.enabletrue();
    clip->stop();
    game.setFlag("handle2_click5");
    if (levelShows(game, kHandleView)) goToRoom(game, kHoleView);
}

// The pillar rises once the handle is turned; the cutting plier (item 3) dropped at "b" plays
// "b1" (drop rules) and uncovers the symbol.
void startfmain12_hole(GameMc1& game, const rt::ClipPtr& clip) {
    clip->stop();
    if (!game.flag("handle2_click5")) return;
    if (game.flag("piller_up")) {
        clip->gotoAndStop("b");
        return;
    }
    if (!clip->hasLabel("a1")) return;  // a package without the rise: better still than locked
    game.enablefalse();                 // stage "b" lifts it
    game.playFromStage(clip, "a");
}

void middlefmain12_hole(GameMc1& game, const rt::ClipPtr& clip) {
    game.enabletrue();
    clip->stop();
    game.setFlag("piller_up");
    if (game.flag("i3_Hit")) clip->gotoAndStop("c");
}

void lastfmain12_hole(GameMc1& game, const rt::ClipPtr& clip) {
    game.enabletrue();
    clip->stop();
    if (rt::ClipPtr cutt = clip->child("cutt")) cutt->setVisible(false);
    game.offerReward(clip->child("oc"), 46, "goldcoine_taken1");
}

using StageFn = void (*)(GameMc1&, const rt::ClipPtr&);

void bindThreeStages(GameMc1& game, const rt::ClipPtr& clip, StageFn a, StageFn b, StageFn c) {
    if (!clip) return;
    clip->stop();
    GameMc1* g = &game;
    bindStageSteps(game, clip, [g, a, b, c](const rt::ClipPtr& mc, const std::string& stage) {
        if (stage == "a")
            a(*g, mc);
        else if (stage == "b")
            b(*g, mc);
        else if (stage == "c")
            c(*g, mc);
    });
}

}  // namespace

void bindFmain12_handle(GameMc1& game, const rt::ClipPtr& clip, ClipCopy) {
    bindThreeStages(game, clip, startfmain12_handle, middlefmain12_handle, lastfmain12_handle);
}

void bindFmain12_hole(GameMc1& game, const rt::ClipPtr& clip, ClipCopy) {
    bindThreeStages(game, clip, startfmain12_hole, middlefmain12_hole, lastfmain12_hole);
}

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
