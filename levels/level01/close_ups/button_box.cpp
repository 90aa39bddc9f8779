// "iner13": the box with a button. The Button (item 13) dropped on it sets it at stage "b"; each
// press of its button plays the animation that shows the clue of "zoom44", and it waits at "b"
// again.
#include "levels/level01/game_mc1.h"
#include "levels/level01/close_ups/item_close_up_handlers.h"
#include "levels/level01/common/steps.h"

namespace wm::levels::level01 {

namespace {
constexpr const char* kBox = "fmain9_box";

void startfmain9_box(GameMc1& game) {
    rt::ClipPtr box = game.child(kBox);
    if (!box) return;
    box->stop();
    if (game.flag("i13_Hit")) box->gotoAndStop("b");
}

void fmain9_box_btn_fun(GameMc1& game) {
    rt::ClipPtr box = game.child(kBox);
    if (!box) return;
    game.enablefalse();
    box->gotoAndPlay("b1");
}

void middlefmain9_box(GameMc1& game) {
    rt::ClipPtr box = game.child(kBox);
    if (!box) return;
    game.enabletrue();
    box->stop();
    kit::armClick(box->child("btn"), "fmain9_box_btn_fun", [&game] { fmain9_box_btn_fun(game); });
}

void middlefmain9_box2(GameMc1& game) {
    if (!game.flag("Clue8_Saw")) game.setFlag("Clue8_Saw");
}

void lastffmain9_box(GameMc1& game) {
    game.enabletrue();
    if (rt::ClipPtr box = game.child(kBox)) box->gotoAndStop("b");
}

// "b2" is a frame on the way from "b" to "c", where the clue is recorded.
constexpr StageStep kStages[] = {
    {"a", startfmain9_box}, {"b", middlefmain9_box}, {"b2", middlefmain9_box2}, {"c", lastffmain9_box}};
}  // namespace

void iner13Handler(GameMc1& game) {
    rt::ClipPtr box = game.child(kBox);
    if (!box) return;
    box->stop();
    bindLabelSteps(game, box, kStages);
}

}  // namespace wm::levels::level01
