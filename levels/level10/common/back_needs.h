// The package needs of close views that hold, so far, their back arrow alone.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10 {

std::span<const kit::SceneNeeds> viewSceneNeedsC();  // zoom34 .. zoom67

}  // namespace wm::levels::level10
