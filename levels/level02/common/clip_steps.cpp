/*
 * Makes a hotspot act as one button, its children taking no mouse input, and sends level warnings
 * to the game's log, or to stderr when none is set.
 */
#include "levels/level02/common/clip_steps.h"

#include <cstdio>

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02 {

void markButton(const rt::ClipPtr& hotspot) {
    if (!hotspot) return;
    hotspot->setButtonMode(true);
    hotspot->setMouseChildren(false);
}

void levelWarn(const GameMc2& g, const std::string& message) {
    const std::string line = "GameMc2: " + message;
    if (g.log)
        g.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace wm::levels::level02
