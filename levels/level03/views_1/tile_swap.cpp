// zoom16: the ten-tile swap.
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views_1/handlers.h"

namespace wm::levels::level03 {

void zoom16Handler(GameMc3& g) { g.backFrame = "main3"; }

}  // namespace wm::levels::level03
