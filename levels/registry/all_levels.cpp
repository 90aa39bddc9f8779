#include "levels/all_levels.h"

#include "levels/level01/game_mc1.h"

namespace wm::levels {

void registerAllLevels() { registerGameMc1(); }

}  // namespace wm::levels
