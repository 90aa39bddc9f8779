#include "levels/all_levels.h"

#include "levels/level01/game_mc1.h"
#include "levels/level02/game_mc2.h"

namespace wm::levels {

void registerAllLevels() {
    registerGameMc1();
    registerGameMc2();
}

}  // namespace wm::levels
