/*
 * Opens the clip of an item close-up from one constant row. enterOpenedItem binds two steps to the
 * clip: start for its first frame, stop for its last. start leaves the clip playing, shows it
 * already opened when the row's done flag is set, or arms the click or lock that opens it. stop
 * then gives input back, sets the clue flag and offers the reward. What has been opened is
 * remembered only in the game's flags.
 */
#include "levels/level01/item_close_ups/opened_items.h"

#include "levels/level01/game_mc1.h"
#include "levels/level01/close_views_1/view_steps.h"
#include "levels/level01/rooms/frame_steps.h"
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// Each row names its close-up, its clip and the game's names of the clip's two callbacks.
constexpr OpenedItem kRows[] = {
    {.closeUp = "iner1", .clip = "finer1_card", .startfun = "finer1_card_startfun", .stopfun = "finer1_card_stopfun",
     .opening = Opening::ClickOpen, .doneFlag = "pcardclick_card", .lastFlag = "CountClue_saw1"},
    {.closeUp = "iner3", .clip = "finer3_box", .startfun = "finer3_box_startfun1", .stopfun = "finer3_box_stopfun1",
     .opening = Opening::ClickOpen, .doneFlag = "nagaiboxclick_box", .reward = 42, .takenFlag = "pendent_taken1"},
    {.closeUp = "iner5", .clip = "finer5_gloves", .startfun = "finer5_gloves_startfun",
     .stopfun = "finer5_gloves_stopfun", .opening = Opening::ClickOpen, .doneFlag = "glovesclick_gloves",
     .lastFlag = "Clue20_Saw"},
    {.closeUp = "iner6", .clip = "finer6_walky", .startfun = "finer6_walky_startfun", .stopfun = "finer6_walky_stopfun",
     .opening = Opening::ClickOpen, .doneFlag = "walkyclick_walky", .lastFlag = "Clue3_Saw"},
    {.closeUp = "iner7", .clip = "finer7_book", .startfun = "finer7_book_startfun", .stopfun = "finer7_book_stopfun",
     .opening = Opening::PlaysItself, .doneFlag = nullptr, .lastFlag = "bookcardclick_card"},
    {.closeUp = "iner9", .clip = "finer9_weight", .startfun = "finer9_weight_startfun1",
     .stopfun = "finer9_weight_stopfun1", .opening = Opening::Drop, .doneFlag = "i35_Hit", .reward = 43,
     .takenFlag = "ropeweight_taken1"},
    {.closeUp = "iner10", .clip = "finer10_cup", .startfun = "finer10_cup_startfun1", .stopfun = "finer10_cup_stopfun1",
     .opening = Opening::ClickOpen, .doneFlag = "jugclick_jug", .reward = 44, .takenFlag = "boat_taken1"},
    {.closeUp = "iner11", .clip = "finer11_boat", .startfun = "finer11_boat_startfun1",
     .stopfun = "finer11_boat_stopfun1", .opening = Opening::ClickOpen, .doneFlag = "boatclick_boat",
     .lastFlag = "kappal_saw1"},
    {.closeUp = "iner12", .clip = "fmain11_numlock2", .startfun = "fmain11_numlock2_startfun1",
     .stopfun = "fmain11_numlock2_stopfun1", .opening = Opening::FourClueLock, .doneFlag = "num11_Corrected",
     .lock = "ansarr52", .reward = 45, .takenFlag = "cwheel_taken4"},
};

// Looks the lock up by the row's answer name; with no such lock nothing is armed and the clip
// stays stopped.
void armFourClueLock(GameMc1& game, const OpenedItem& row, const rt::ClipPtr& clip) {
    const DialLockRow* lock = dialLock(row.lock);
    if (!lock) return;
    std::array<std::string, 4> clues;
    // A lock may have fewer than four clues. A null name becomes an empty string here, since a
    // std::string must not be built from a null pointer.
    for (size_t k = 0; k < clues.size(); ++k) clues[k] = lock->clues[k] ? lock->clues[k] : "";
    // no opening sound; its confirm button is Lock1
    game.FopenLock(clip, lock->dials, lock->solvedFlag, lock->answer, clues, "s", "N", "",
                   clip->child("Lock1"));
}

void start(GameMc1& game, const OpenedItem& row) {
    rt::ClipPtr clip = game.child(row.clip);
    // The self-playing row has a null doneFlag, so it must leave before the flag is read below,
    // and before stop() would halt it.
    if (!clip || row.opening == Opening::PlaysItself) return;
    clip->stop();
    if (game.flag(row.doneFlag)) {
        showLastFrame(clip);
        return;
    }
    switch (row.opening) {
        case Opening::ClickOpen: game.Click_Movefun(clip->child("f"), clip, row.doneFlag, "a1", ""); break;
        case Opening::FourClueLock: armFourClueLock(game, row, clip); break;
        // A drop row arms nothing here: its clip waits, stopped, for the drop rule. PlaysItself
        // has already returned above and is listed only to complete the switch.
        case Opening::Drop:
        case Opening::PlaysItself: break;
    }
}

void stop(GameMc1& game, const OpenedItem& row) {
    rt::ClipPtr clip = game.child(row.clip);
    if (!clip) return;
    clip->stop();
    game.enabletrue();
    // Both endings are optional: a null lastFlag sets nothing and a reward of 0 offers nothing.
    // Row iner3, for example, sets no flag here but offers picture 42 with pendent_taken1.
    if (row.lastFlag) game.setFlag(row.lastFlag);
    if (row.reward) game.offerReward(clip->child("oc"), row.reward, row.takenFlag);
}

}  // namespace

std::span<const OpenedItem> openedItems() { return kRows; }

// Compares the text, not the pointers. The result points into the static table and stays valid for
// the whole run; a label without a row, such as "iner2", gives nullptr.
const OpenedItem* openedItem(const std::string& closeUp) {
    for (const OpenedItem& r : kRows)
        if (closeUp == r.closeUp) return &r;
    return nullptr;
}

void enterOpenedItem(GameMc1& game, const OpenedItem& row) {
    rt::ClipPtr clip = game.child(row.clip);
    if (!clip) return;
    // Both steps keep references to game and row and run long after this call returns, so row must
    // be a lasting one, as those in kRows are, never a temporary.
    auto first = [&game, &row](const rt::ClipPtr&) { start(game, row); };
    auto last = [&game, &row](const rt::ClipPtr&) { stop(game, row); };
    if (row.opening != Opening::PlaysItself) return bindFirstAndLast(clip, first, last);
    // The self-playing clip gets its two steps bound one at a time, with 0 passed as the frame for
    // the closing step.
    bindFrame(clip, 1, first);
    bindFrame(clip, 0, last);
}

}  // namespace wm::levels::level01
