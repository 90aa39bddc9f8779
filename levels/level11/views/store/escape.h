// The truck's ignition, zoom77, and the way out of the level.
#pragma once

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

void zoom77Handler(GameMc11& g);
// The front and silencer opened with the screw driver, the fuel in, the file taken.
bool readyToLeave(const GameMc11& g);

}  // namespace wm::levels::level11
