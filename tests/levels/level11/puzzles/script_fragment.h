// Plays one piece of level 11's walkthrough on the rig as the headless app would, so a piece that
// starts mid-level can be tried from a saved game that stands where it starts.
#pragma once

#include <string>

#include "tests/levels/level11/rooms/yard_rig.h"

namespace wm::test {

// Fails the test when the piece does not parse or a line of it fails.
void playScriptPiece(YardRig& r, const std::string& file);

}  // namespace wm::test
