// zoom16: the slot-filling puzzle (common/slot_filling.h).
#include "levels/level10/game_mc10.h"
#include "levels/level10/views/b/handlers.h"

namespace wm::levels::level10 {

void zoom16Handler(GameMc10& g) { g.puzzles.slots16.bind(g.child("puzz16")); }

}  // namespace wm::levels::level10
