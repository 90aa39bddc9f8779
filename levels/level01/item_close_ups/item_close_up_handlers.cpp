#include "levels/level01/item_close_ups/item_close_up_handlers.h"

#include "kit/scene/clue_views.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/item_close_ups/opened_items.h"

namespace wm::levels::level01 {

namespace {

constexpr kit::ClueView kClues[] = {
    {.view = "iner4", .clue = "Clue2_Saw"},  // the necklace: clue of "zoom15"
    {.view = "iner8", .clue = "order_saw"},  // the clue: order of "zoom35"
};

void clue(GameMc1& game, const char* closeUp) { kit::enterClueView(game, kClues, closeUp); }

void opened(GameMc1& game, const char* closeUp) { enterOpenedItem(game, closeUp); }

}  // namespace

// Item close-ups record no resume point and keep the back target of the scene they opened from.
void iner1Handler(GameMc1& game) { opened(game, "iner1"); }
void iner3Handler(GameMc1& game) { opened(game, "iner3"); }
void iner4Handler(GameMc1& game) { clue(game, "iner4"); }
void iner5Handler(GameMc1& game) { opened(game, "iner5"); }
void iner6Handler(GameMc1& game) { opened(game, "iner6"); }
void iner7Handler(GameMc1& game) { opened(game, "iner7"); }
void iner8Handler(GameMc1& game) { clue(game, "iner8"); }
void iner9Handler(GameMc1& game) { opened(game, "iner9"); }
void iner10Handler(GameMc1& game) { opened(game, "iner10"); }
void iner11Handler(GameMc1& game) { opened(game, "iner11"); }
void iner12Handler(GameMc1& game) { opened(game, "iner12"); }

}  // namespace wm::levels::level01
