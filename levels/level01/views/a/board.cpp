// "zoom22": the board of "main2". It lights up once the power lock of "zoom5" is solved and then
// shows the clue of the lock of "zoom30". Room "main2" shows it too, and records the clue there.
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/common/steps.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

namespace {

void fmain2_board_startfun(GameMc1& g, const rt::ClipPtr& board) {
    board->stop();
    if (g.flag("num21_Corrected")) showLastFrame(board);
}

// Only ever reached by showing the last frame, so it neither stops the board nor lifts a lock.
void fmain2_board_stopfun(GameMc1& g, const rt::ClipPtr& board) {
    g.setFlag("Clue5_Saw");
    rt::ClipPtr box = board->child("firsttextbox2");
    if (!box) return;
    const bool onBoardView = g.thisAccess && g.thisAccess->currentLabel() == "zoom22";
    // the text box belongs to the close view: the room's copy never shows it
    if (!onBoardView || g.flag("firsttextbox_vis2")) {
        box->setVisible(false);
        return;
    }
    showTextBox(g, box, kBoardText);
}

}  // namespace

void bindFmain2Board(GameMc1& g, const rt::ClipPtr& clip) {
    bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { fmain2_board_startfun(g, c); },
        [&g](const rt::ClipPtr& c) { fmain2_board_stopfun(g, c); });
}

void zoom22Handler(GameMc1& g) {
    g.backFrame = "main2";
    bindFmain2Board(g, g.child("fmain2_board"));
}

}  // namespace wm::levels::level01
