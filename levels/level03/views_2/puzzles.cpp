// zoom50, zoom55, zoom56.
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views_2/handlers.h"

namespace wm::levels::level03 {

void zoom50Handler(GameMc3& g) { g.backFrame = "main5"; }
void zoom55Handler(GameMc3& g) { g.backFrame = "main4"; }
void zoom56Handler(GameMc3& g) { g.backFrame = "main5"; }

}  // namespace wm::levels::level03
