// Item close-ups that only record, on every opening, that the player has looked at the item;
// most of those flags are the clues of dial locks elsewhere.
#include "kit/scene/clue_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr kit::ClueView kLookedAt[] = {
    {.view = "iner1", .clue = "puzzlesolved56"},  // clue of the zoom22 lock
    {.view = "iner2", .clue = "puzzlesolved57"},  // clue of the zoom52 lock
    {.view = "iner3", .clue = "puzzlesolved58"},
    {.view = "iner5", .clue = "puzzlesolved59"},  // clue of the zoom31 lock
    {.view = "iner6", .clue = "puzzlesolved60"},
    {.view = "iner9", .clue = "puzzlesolved61"},  // with puzzlesolved35, clue of the zoom47 lock
    {.view = "iner11", .clue = "puzzlesolved62"},
};

}  // namespace

void enterLookedAt(GameMc2& g, const char* label) { kit::enterClueView(g, kLookedAt, label); }

}  // namespace wm::levels::level02
