// A small package for level 1 built in code: the level clip with the labels, screens and clips
// the kit's tests visit, a few stateful clips, a lock, a socket, and level 1's sounds.
#pragma once

#include "runtime/package/symbol.h"

namespace wm::test {

// Frames of its level clip: 2 "add", 3 "start", 4 "inst", 5 "game", 6 "main1", 7 "main2",
// 8 "main7", 9 "zoom14", 10 "zoom58", 11 "iner1", 12 "iner3", 13 "zoom43", 14 "zoom20", 15 "main",
// 16 "cong".
rt::PackagePtr level01TestPackage();

}  // namespace wm::test
