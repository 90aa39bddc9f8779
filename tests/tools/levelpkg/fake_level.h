// A small level on level 1's kit family: two rooms, two close views, an item close-up, a stateful
// clip, a dial lock, a text field, a class made by name and two sounds of its own.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::test {

kit::LevelNeeds fakeLevel();

}  // namespace wm::test
