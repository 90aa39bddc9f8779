#include "levels/level01/close_ups/opened_items.h"

#include "kit/scene/clue_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/close_ups/item_close_up_handlers.h"
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

using kit::Opens;

// The game's callbacks: <clip>_startfun and <clip>_stopfun (with a 1 for the box, the weight, the
// vase, the boat and the lock).
constexpr kit::StatefulClip kRows[] = {
    {.view = "iner1", .clip = "finer1_card", .opens = Opens::ByClick, .doneFlag = "pcardclick_card",
     .clickArea = "f", .setsFlag = "CountClue_saw1"},
    {.view = "iner3", .clip = "finer3_box", .opens = Opens::ByClick, .doneFlag = "nagaiboxclick_box",
     .clickArea = "f", .rewards = {{{"oc", 42, "pendent_taken1"}}}},
    {.view = "iner5", .clip = "finer5_gloves", .opens = Opens::ByClick, .doneFlag = "glovesclick_gloves",
     .clickArea = "f", .setsFlag = "Clue20_Saw"},
    {.view = "iner6", .clip = "finer6_walky", .opens = Opens::ByClick, .doneFlag = "walkyclick_walky",
     .clickArea = "f", .setsFlag = "Clue3_Saw"},
    {.view = "iner7", .clip = "finer7_book", .opens = Opens::PlaysItself, .setsFlag = "bookcardclick_card"},
    {.view = "iner9", .clip = "finer9_weight", .doneFlag = "i35_Hit", .rewards = {{{"oc", 43, "ropeweight_taken1"}}}},
    {.view = "iner10", .clip = "finer10_cup", .opens = Opens::ByClick, .doneFlag = "jugclick_jug", .clickArea = "f",
     .rewards = {{{"oc", 44, "boat_taken1"}}}},
    {.view = "iner11", .clip = "finer11_boat", .opens = Opens::ByClick, .doneFlag = "boatclick_boat",
     .clickArea = "f", .setsFlag = "kappal_saw1"},
    // no opening sound; its confirm button is Lock1
    {.view = "iner12", .clip = "fmain11_numlock2", .opens = Opens::ByLock, .doneFlag = "num11_Corrected",
     .openLabel = "s", .lock = "ansarr52", .confirm = "Lock1", .rewards = {{{"oc", 45, "cwheel_taken4"}}}},
};

constexpr kit::StatefulClips kSet{.rows = kRows, .lockOf = lockOfRow};

constexpr kit::ClueView kClues[] = {
    {.view = "iner4", .clue = "Clue2_Saw"},  // the necklace: clue of "zoom15"
    {.view = "iner8", .clue = "order_saw"},  // the clue: order of "zoom35"
};

// Its clip stopped (unless it plays by itself) and its two steps bound; or its clue recorded.
void enterCloseUp(GameMc1& game, const char* closeUp) {
    kit::enterStatefulView(game, kSet, closeUp);
    kit::enterClueView(game, kClues, closeUp);
}

constexpr SceneEntry kOwn[] = {{"iner2", iner2Handler}, {"iner13", iner13Handler}, {"zoom64", zoom64Handler}};

}  // namespace

std::span<const kit::StatefulClip> openedItemRows() { return kRows; }

std::span<const SceneEntry> itemCloseUpScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc1>(kOwn, enterCloseUp, kRows, kClues);
    return scenes;
}

}  // namespace wm::levels::level01
