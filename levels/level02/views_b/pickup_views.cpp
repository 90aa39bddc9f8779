// Close views whose clip is itself an item lying there: offered at every entry until taken.
#include "kit/scene/pickup_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views_b/handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom23", .back = "main3", .clip = "puzz23", .picture = 14, .takenFlag = "tape", .child = nullptr},
    {.view = "zoom27", .back = "main3", .clip = "puzz27", .picture = 18, .takenFlag = "remotesymbol", .child = nullptr},
    {.view = "zoom29", .back = "main3", .clip = "puzz29", .picture = 19, .takenFlag = "atmcard1", .child = nullptr},
    {.view = "zoom34", .back = "main3", .clip = "puzz34", .picture = 25, .takenFlag = "hammer", .child = nullptr},
};

void enterPickupView(GameMc2& g, const char* view) { kit::enterPickupView(g, kPickups, view); }

}  // namespace

void zoom23Handler(GameMc2& g) { enterPickupView(g, "zoom23"); }  // floppy disk
void zoom27Handler(GameMc2& g) { enterPickupView(g, "zoom27"); }  // mobile
void zoom29Handler(GameMc2& g) { enterPickupView(g, "zoom29"); }  // atm card
void zoom34Handler(GameMc2& g) { enterPickupView(g, "zoom34"); }  // hammer

}  // namespace wm::levels::level02
