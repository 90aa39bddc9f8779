// A small level package with a play screen: in-game menu, pause screen, information overlay,
// sound panel, fade overlay, clock text, more-games line, inventory bar and scroll bar.
#pragma once

#include "runtime/package/symbol.h"

namespace wm::test {

// Frames of its level clip "Level": 2 "add", 3 "start", 4 "inst", 5 "game", 6 "main1",
// 7 "zoom7", 8 "zoom53", 9 "cong". The play screen's clips stand on frames 5 to 9; "main1" has a hotspot
// "zoom7" and "zoom7" a back arrow "downbtn".
// The menu "Menu": "s1" 1, "s11" 2, open on 30 with its buttons (30 to 40), "s22" 31, last 40.
rt::PackagePtr playTestPackage();

}  // namespace wm::test
