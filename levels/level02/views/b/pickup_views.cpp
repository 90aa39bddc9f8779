// Close views whose clip is itself an item lying there: offered at every entry until taken.
#include "kit/scene/pickup_views.h"
#include "levels/level02/common/need_parts.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom23", .back = "main3", .clip = "puzz23", .picture = 14, .takenFlag = "tape", .child = nullptr},
    {.view = "zoom27", .back = "main3", .clip = "puzz27", .picture = 18, .takenFlag = "remotesymbol", .child = nullptr},
    {.view = "zoom29", .back = "main3", .clip = "puzz29", .picture = 19, .takenFlag = "atmcard1", .child = nullptr},
    {.view = "zoom34", .back = "main3", .clip = "puzz34", .picture = 25, .takenFlag = "hammer", .child = nullptr},
};

}  // namespace

void enterPickupView(GameMc2& g, const char* view) { kit::enterPickupView(g, kPickups, view); }

std::span<const kit::PickupView> need_parts::pickupsB() { return kPickups; }

}  // namespace wm::levels::level02
